/*
 * Checks when waiting routines go on, and how they end by returning, throwing, being stopped or
 * losing their object. Barista notes each event with its frame number, so that one list shows both
 * order and timing. Serve awaits Brew, which gives a caller and a nested routine to watch. Frames
 * last 1/60 second unless a test passes its own length.
 */
#include "platform/scene/routine_runner.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Barista : public Component {
public:
    std::vector<std::string> Done;

    void Note(std::string_view what) { Done.push_back(fmt::format("{}@{}", what, Time::Frame())); }

    // Takes the wait as a function, so that it is made when the routine runs. Both parameters are
    // held by value because the routine outlives the call.
    template <class Awaited>
    Routine NoteAfter(std::string what, std::function<Awaited()> wait) {
        co_await wait();
        Note(what);
    }

    Routine Brew(float seconds, std::function<void()> meanwhile) {
        // A shared pointer calls its deleter even for null, so this notes the end of the routine
        // however it comes: by return, by error or by being stopped.
        const std::shared_ptr<void> cleanUp(nullptr, [this](void*) { Note("cleaned"); });
        co_await Seconds(seconds);
        meanwhile();
        Note("brewed");
    }

    Routine Serve(float seconds, std::function<void()> meanwhile) {
        try {
            // An error from the inner routine surfaces here, after that routine has cleaned up.
            co_await Brew(seconds, meanwhile);
        } catch (const Error&) {
            Note("sorry");
        }
        Note("served");
    }
};

class RoutineTest : public EngineTest {
protected:
    // The base class has launched the engine before this member is initialised.
    Ref<Barista> barista = Spawn<Barista>();
    std::function<void()> nothing = [] {};
};

TEST_F(RoutineTest, EachWaitEndsInItsFrameAndOneThatIsOverTakesNone) {
    // At half speed one game second takes 120 frames, while an unscaled one still takes 60.
    Time::SetScale(0.5f);
    const auto start = [&](std::string what, auto wait) {
        barista->StartRoutine(barista->NoteAfter(what, std::function(wait)));
    };
    start("game", [] { return Seconds(1); });
    start("unscaled", [] { return UnscaledSeconds(1); });
    start("until", [] { return Until([] { return Time::Frame() == 7; }); });
    start("step", [] { return NextFixedStep(); });
    start("frame", [] { return NextFrame(); });
    start("zero", [] { return Seconds(0); });
    // Unlike a wait of zero seconds, which ends in frame 0, a call with no delay still comes a
    // frame later.
    barista->CallLater(0, [&] { barista->Note("later"); });
    RunFor(3);
    EXPECT_THAT(barista->Done,
                ElementsAre("zero@0", "frame@1", "later@1", "step@3", "until@7", "unscaled@60", "game@120"));
}

/// Rings when a delayed call names it.
class Bell : public Component {
public:
    int Rings = 0, Chimes = 0;

    // Makes the two methods callable by name; "Ding" is not listed, so asking for it throws.
    void Describe(Fields& fields) override {
        fields.Method("Ring", this, &Bell::Ring).Method("Chime", this, &Bell::Chime);
    }
    void Ring() { ++Rings; }
    void Chime() { ++Chimes; }
};

TEST_F(RoutineTest, ACallByNameWaitsAndCanBeCancelledByNameOrAll) {
    const Ref<Bell> bell = Spawn<Bell>();
    bell->CallLater(0.5f, "Ring");
    bell->CallLater(1, "Ring");
    bell->CallLater(1, "Chime");
    RunFor(0.5);
    EXPECT_EQ(bell->Rings, 1);
    // The first ring is over; this takes back the one due at 1 second.
    bell->CancelCalls("Ring");
    RunFor(1);
    EXPECT_EQ(bell->Rings, 1);
    EXPECT_EQ(bell->Chimes, 1) << "another method's call is left alone";

    bell->CallLater(0.1f, "Ring");
    bell->CallLater(0.1f, "Chime");
    bell->CancelCalls();
    // Made with a function, this call survives CancelCalls and brings the rings to 2.
    bell->CallLater(0.1f, [&] { bell->Ring(); });
    bell->CancelCalls();
    RunFor(1);
    EXPECT_EQ(bell->Rings, 2) << "a call without a name is not one to cancel by name";
    EXPECT_EQ(bell->Chimes, 1);
    EXPECT_THROW(bell->CallLater(1, "Ding"), Error);
}

TEST_F(RoutineTest, AStallCountsInFullOnlyForRealTime) {
    barista->StartRoutine(barista->NoteAfter("game", std::function([] { return Seconds(0.5); })));
    barista->StartRoutine(barista->NoteAfter("real", std::function([] { return RealSeconds(9); })));
    const DateTime before = Time::UtcNow();
    // One frame of 10 seconds. The game's share is cut to 1/3 second, short of the 0.5 awaited,
    // while real time and the clock advance in full.
    App->Step(10);
    EXPECT_THAT(barista->Done, ElementsAre("real@1"));
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_EQ(Time::UtcNow() - before, std::chrono::seconds(10));
}

TEST_F(RoutineTest, ANestedRoutineReturnsAndThrowsToItsCaller) {
    barista->StartRoutine(barista->Serve(0, nothing));
    barista->StartRoutine(barista->Serve(0.05f, [] { throw Error("burnt"); }));
    barista->StartRoutine(barista->Brew(0.1f, [] { throw Error("unheard"); }));
    RunFor(1);
    // 0.05 seconds are 3 frames and 0.1 are 6. Brew cleans up before its caller handles the error,
    // and "brewed" is absent where it threw.
    EXPECT_THAT(barista->Done,
                ElementsAre("brewed@0", "cleaned@0", "served@0", "cleaned@3", "sorry@3", "served@3", "cleaned@6"));
    // The error that Serve caught is not reported, just the one that left its outermost routine.
    EXPECT_THAT(Errors.Take(), ElementsAre("unheard"));
}

TEST_F(RoutineTest, AStoppedRoutineCleansUpAndItsCallerNeverGoesOn) {
    const RoutineHandle stopped = barista->StartRoutine(barista->Serve(1, nothing));
    // Cleans up at once, within the call. Neither "sorry" nor "served" follows, so stopping is not
    // felt as an error.
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_THAT(std::exchange(barista->Done, {}), ElementsAre("cleaned@0"));

    // As a customer does who returns itself to the pool, and is taken out again at once.
    barista->StartRoutine(barista->Serve(0.05f, [&] {
        // Hiding the object ends the routine that is running this very code. Brew still reaches
        // its end, but Serve does not go on, though the object is active again.
        barista->SetActive(false);
        barista->SetActive(true);
        barista->CallLater(0.05f, [&] { barista->Note("reborn"); });
    }));
    RunFor(1);
    // The call made after the return belongs to the new life and is kept: 3 + 3 = frame 6.
    EXPECT_THAT(barista->Done, ElementsAre("brewed@3", "cleaned@3", "reborn@6"));
    EXPECT_EQ(App->Routines().Count(), 0);
}

TEST_F(RoutineTest, AConditionMayEndItsOwnRoutineAndAnInactiveObjectStartsNone) {
    // Ends the routine from inside its own condition and then reports the condition as met, which
    // must not wake it.
    const auto leave = [&] {
        if (Time::Frame() == 2) barista->SetActive(false);
        return Time::Frame() == 2;
    };
    barista->StartRoutine(barista->NoteAfter("never", std::function([&] { return Until(leave); })));
    RunFor(1);
    // Serve would note something at once with a wait of 0, so the empty list below shows that it
    // did not even begin.
    EXPECT_FALSE(barista->StartRoutine(barista->Serve(0, nothing)));
    EXPECT_THAT(barista->Done, testing::IsEmpty());
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("/Barista is not active")));
}

}  // namespace
}  // namespace Testing
