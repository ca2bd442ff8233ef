/*
 * Checks the helpers that start, replace and cancel delayed calls on a component, and those that
 * show and hide a canvas group. A diary component notes each call with the frame it came in, so
 * one list proves what ran, in which order and when. Times become frame numbers at 60 frames a
 * second.
 */
#include "foundation/extensions/behaviour_extensions.h"

#include "platform/scene/routine_runner.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::BehaviourExtensions;
using testing::ElementsAre;

/// Keeps a diary of what was called, and when.
class Diary : public Component {
public:
    std::vector<std::string> Entries;

    void Describe(Fields& fields) override {
        // These names are what the delayed calls below use to find the methods.
        fields.Method("Open", this, &Diary::Open).Method("Close", this, &Diary::Close);
    }
    void Write(std::string_view what) { Entries.push_back(fmt::format("{}@{}", what, Time::Frame())); }
    void Open() { Write("open"); }
    void Close() { Write("close"); }

    // The text is taken by value because it is copied into the coroutine and lives through the
    // waits; a reference could dangle by the time it is written.
    Routine Steps(int count, std::string what) {
        for (int i = 0; i < count; ++i) co_await NextFrame();
        Write(what);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { Write(what); };
    }
};

class BehaviourExtensionsTest : public EngineTest {
protected:
    Ref<Diary> diary = Spawn<Diary>();
};

TEST_F(BehaviourExtensionsTest, InvokeCallsBackAfterAFrameARoutineOrAWait) {
    Invoke(*diary, diary->Note("frame"));
    Invoke(*diary, diary->Steps(3, "steps"), diary->Note("after steps"));
    Invoke(*diary, Seconds(0.5), diary->Note("half a second"));
    // An empty callback must be harmless, and it leaves no entry.
    Invoke(*diary, std::function<void()>());
    RunFor(1);
    // The callback follows in the same frame in which its routine ends, frame 3, and half a second
    // is 30 frames.
    EXPECT_THAT(diary->Entries, ElementsAre("frame@1", "steps@3", "after steps@3", "half a second@30"));

    const RoutineHandle cut = Invoke(*diary, Seconds(1), diary->Note("never"));
    // Both calls are still waiting when the routines are stopped, so the four earlier entries stay
    // the last.
    Invoke(*diary, diary->Note("never either"));
    diary->StopAllRoutines();
    RunFor(2);
    EXPECT_FALSE(cut.IsRunning());
    EXPECT_EQ(diary->Entries.size(), 4U) << "stopped routines do not call back";
}

TEST_F(BehaviourExtensionsTest, SlotsHoldOneRoutineAtATime) {
    RoutineHandle slot;
    // Swapping in nothing leaves the slot empty and starts no routine.
    SwapCoroutine(*diary, slot, std::nullopt);
    EXPECT_FALSE(slot.IsRunning());
    EXPECT_EQ(App->Routines().Count(), 0);

    SwapCoroutine(*diary, slot, diary->Steps(2, "first"));
    // The handle is copied so that the first routine can still be watched after the slot has been
    // given the second.
    const RoutineHandle first = slot;
    SwapCoroutine(*diary, slot, diary->Steps(2, "second"));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(slot.IsRunning());
    Step(2);
    EXPECT_THAT(diary->Entries, ElementsAre("second@2"));

    SwapCoroutine(*diary, slot, diary->Steps(2, "third"));
    ReleaseCoroutine(*diary, slot);
    // Releasing a slot that is already empty must do nothing.
    ReleaseCoroutine(*diary, slot);
    Invoke(*diary, diary->Note("dropped"));
    // This also stops the note queued just before it. The new routine starts at frame 2 and waits
    // one frame, hence "last@3".
    const RoutineHandle last = StopAllAndStartCoroutine(*diary, diary->Steps(1, "last"));
    Step(3);
    EXPECT_TRUE(!slot.IsRunning() && !last.IsRunning());
    EXPECT_THAT(diary->Entries, ElementsAre("second@2", "last@3"));
}

TEST_F(BehaviourExtensionsTest, DelayedCallsByNameReplaceTheirOwnOrAll) {
    CancelAndInvoke(*diary, "Open", 0.5f);
    CancelAndInvoke(*diary, "Close", 0.5f);
    // The second "Open" cancels the first and leaves "Close" alone, so one second gives frame 60
    // and no entry at 30 for "Open".
    CancelAndInvoke(*diary, "Open", 1);
    RunFor(1.5);
    EXPECT_THAT(diary->Entries, ElementsAre("close@30", "open@60"));

    diary->Entries.clear();
    CancelAndInvoke(*diary, "Open", 0.5f);
    // Here the waiting "Open" is cancelled too. The clock stands at frame 90 after the first 1.5
    // seconds, and a quarter of a second adds 15.
    CancelAllAndInvoke(*diary, "Close", 0.25f);
    RunFor(1);
    EXPECT_THAT(diary->Entries, ElementsAre("close@105"));
}

TEST_F(BehaviourExtensionsTest, ShowAndHideSetTheGroupsAlphaAndFlags) {
    UI::CanvasGroup& group = *Spawn<UI::CanvasGroup>();
    Hide(group);
    EXPECT_TRUE(group.Alpha == 0 && !group.BlocksTouches && !group.Interactable);
    Show(group, true, false);
    EXPECT_TRUE(group.Alpha == 1 && group.BlocksTouches && !group.Interactable);
    // The extra argument keeps the hidden group blocking touches, while it still stops being
    // interactive.
    Hide(group, true);
    EXPECT_TRUE(group.Alpha == 0 && group.BlocksTouches && !group.Interactable);
    Show(group);
    EXPECT_TRUE(group.Alpha == 1 && group.BlocksTouches && group.Interactable);
}

}  // namespace
}  // namespace Testing
