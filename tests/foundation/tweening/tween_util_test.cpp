/*
 * Drives tweens and loops with a fake job that records its writes, then checks the records after
 * moving the engine on by whole frames. Starting a run that has a duration writes the first ratio
 * inside the call. Later writes come from stepping, and an ending adds SetStart or SetEnd to the
 * record and a key to the fixture's list of callbacks. A token stops its run and can also lend its
 * clock to a follow-up. Expected ratios are elapsed time over duration, so the frame counts and
 * durations in a test belong together.
 */
#include "foundation/tweening/tween_util.h"

#include <cmath>

#include "foundation/tweening/ease_util.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util;
using namespace Tallowick::Util::TweenUtil;

/// Writes nothing, but remembers what it was told to write: a ratio, or "start" or "end".
struct Recorder : ITweenJob {
    bool IsInvalid() const override { return isInvalid; }
    void Set(float ratio) override {
        // Throws before the ratio is stored, so a failed write leaves no trace in `ratios`.
        if (throwsOnSet) throw Error("broken job");
        ratios.push_back(ratio);
    }
    void SetStart() override { ends.emplace_back("start"); }
    void SetEnd() override { ends.emplace_back("end"); }

    // Needs a write before it, since back() on an empty vector is undefined. Starting a run that
    // has a duration provides one.
    float Last() const { return ratios.back(); }

    bool isInvalid = false;
    bool throwsOnSet = false;
    std::vector<float> ratios;
    std::vector<std::string> ends;
};

struct Host : Component {};

class TweenUtilTest : public EngineTest {
protected:
    /// Steps on to `seconds` after the test began, when its tweens begin.
    void RunTo(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame) - (Time::Frame() - begun))); }

    DoneCallback Record() {
        return [this](int key) { done.push_back(key); };
    }

    // Read when the fixture is built, before the test body starts a tween. RunTo counts from here,
    // so its argument is absolute: at 60 frames a second, RunTo(1.0) and then RunTo(1.5) step 60
    // and 30 frames. A tween started after a Step does not share this origin.
    std::int64_t begun = Time::Frame();
    std::shared_ptr<Recorder> job = std::make_shared<Recorder>();
    std::vector<int> done;
};

// Passes when `start` throws an Error with exactly this message. ADD_FAILURE records a failure
// without throwing, so the catch below does not see it, and an exception of another type goes on
// to the test.
void ExpectThrows(const std::function<void()>& start, std::string_view message) {
    try {
        start();
        ADD_FAILURE() << "nothing thrown, " << message << " expected";
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST_F(TweenUtilTest, ATweenWritesRatiosFromZeroAndEndsWithItsEndValueAndCallsBack) {
    const Token token = TweenManual(job, false, 1, Record());
    EXPECT_EQ(job->ratios, std::vector{0.0F});
    EXPECT_TRUE(token.IsValid());
    RunTo(0.5);
    EXPECT_NEAR(job->Last(), 0.5F, 1e-4);
    // One frame past the end, so that rounding cannot leave the tween just short of it.
    RunTo(1 + kFrame);
    EXPECT_TRUE(job->ends == std::vector<std::string>{"end"});
    EXPECT_EQ(done, std::vector{token.Value});
    EXPECT_FALSE(token.IsValid());
}

// No ratio is written here: the job goes straight to its final state, which for a yoyo is its
// start. The callback has already run with the token's key when the token is returned, so it
// cannot rely on the caller holding that token. NaN is in the list because it fails a plain
// `duration <= 0` comparison.
TEST_F(TweenUtilTest, ATweenWithoutDurationEndsInsideTheCallThatStartsIt) {
    for (const bool isYoyo : {false, true}) {
        for (const float duration : {0.0F, -1.0F, NAN}) {
            const auto recorder = std::make_shared<Recorder>();
            done.clear();
            const Token token = TweenManual(recorder, isYoyo, duration, Record());
            EXPECT_TRUE(recorder->ratios.empty());
            EXPECT_TRUE(recorder->ends == std::vector<std::string>{isYoyo ? "start" : "end"});
            EXPECT_EQ(done, std::vector{token.Value});
            EXPECT_FALSE(token.IsValid());
        }
    }
}

TEST_F(TweenUtilTest, AYoyoGoesOutAndBackWithinItsDurationAndTheRatioMapComesAfterTheFold) {
    Params args(TimeType::Scale);
    args.isYoyo = true;
    args.secDuration = 2;
    const auto eased = std::make_shared<Recorder>();
    Params easedArgs = args;
    easedArgs.timeModular = EaseUtil::QuadIn;
    TweenManual(job, args, Record());
    TweenManual(eased, easedArgs);
    const std::vector<std::pair<double, float>> seen = {{0.5, 0.5F}, {1.0, 1.0F}, {1.5, 0.5F}};
    for (const auto& [seconds, ratio] : seen) {
        RunTo(seconds);
        EXPECT_NEAR(job->Last(), ratio, 1e-4) << seconds;
        EXPECT_NEAR(eased->Last(), ratio * ratio, 1e-4) << seconds;
    }
    RunTo(2 + kFrame);
    EXPECT_TRUE(job->ends == std::vector<std::string>{"start"});
    EXPECT_EQ(done.size(), 1U);
}

TEST_F(TweenUtilTest, ALoopRepeatsItsPeriodUntilItIsStoppedAndThenWritesNothing) {
    const auto folded = std::make_shared<Recorder>();
    const Token token = LoopManual(job, false, 2, Record());
    LoopManual(folded, true, 2);
    // Half a second into the second period: 0.5 / 2 is 0.25 for the plain loop, and the yoyo folds
    // the same progress to 0.5.
    RunTo(2.5);
    EXPECT_NEAR(job->Last(), 0.25F, 1e-4);
    EXPECT_NEAR(folded->Last(), 0.5F, 1e-4);

    EXPECT_TRUE(token.Stop());
    const std::size_t written = job->ratios.size();
    Step(10);
    EXPECT_EQ(job->ratios.size(), written);
    EXPECT_TRUE(job->ends.empty());
    EXPECT_TRUE(done.empty());
    // Stop reports whether it ended a run, so a second call on the same token returns false.
    EXPECT_FALSE(token.Stop());
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilTest, ALoopWithoutDurationStaysAtItsStartWithoutWritingNotANumber) {
    for (const float duration : {0.0F, -2.0F, NAN, INFINITY}) {
        const auto recorder = std::make_shared<Recorder>();
        const Token token = LoopManual(recorder, false, duration);
        Step(3);
        EXPECT_TRUE(token.IsValid());
        // Dividing 0 by 0 would give NaN, which equals nothing and so fails here. Unlike a tween
        // without duration, the loop stays registered until it is stopped.
        for (const float ratio : recorder->ratios) EXPECT_EQ(ratio, 0) << duration;
        token.Stop();
    }
}

TEST_F(TweenUtilTest, AStoppedTweenNeitherEndsNorCallsBack) {
    const Token token = TweenManual(job, false, 1, Record());
    Step(5);
    EXPECT_TRUE(token.Stop());
    RunTo(2);
    EXPECT_TRUE(job->ends.empty());
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(token.Stop());
}

// Both jobs turn invalid between two frames. The next step neither writes nor calls SetEnd, yet
// the callbacks run, in the order in which the runs were started. A callback therefore does not
// prove that the end value was written.
TEST_F(TweenUtilTest, AJobThatTurnsInvalidEndsWithoutAnotherWriteAndCallsBack) {
    const Token tween = TweenManual(job, false, 1, Record());
    const auto looped = std::make_shared<Recorder>();
    const Token loop = LoopManual(looped, false, 1, Record());
    Step();
    job->isInvalid = true;
    looped->isInvalid = true;
    const std::size_t tweenWrites = job->ratios.size();
    const std::size_t loopWrites = looped->ratios.size();
    Step();
    EXPECT_EQ(job->ratios.size(), tweenWrites);
    EXPECT_EQ(looped->ratios.size(), loopWrites);
    EXPECT_TRUE(job->ends.empty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(done, (std::vector{tween.Value, loop.Value}));
}

TEST_F(TweenUtilTest, TheFirstWriteIsTheStartWhateverTheBeginTimeAndBeforeItTheRatioIsNegative) {
    Step(60);
    // The second argument is a reading of the clock, not an offset. With the clock near 1 s, a
    // begin of -4 lies about 5 s back, so the second write is about 5 / 10 = 0.5 although the
    // first was 0.
    Params past(TimeType::Scale, -4);
    past.secDuration = 10;
    const Token early = TweenManual(job, past);
    EXPECT_EQ(job->ratios, std::vector{0.0F});
    Step();
    EXPECT_NEAR(job->Last(), 0.5F, 0.01);

    const auto later = std::make_shared<Recorder>();
    // Together with a token the number is a delay from now. After 30 frames the ratio is (0.5 - 1)
    // / 1 = -0.5, so a job has to cope with negative ratios while it waits for its begin.
    Params args(early, 1);
    args.secDuration = 1;
    const double begin = Time::Now();
    EXPECT_NEAR(args.secBegin, begin + 1, 1e-9);
    TweenManual(later, args);
    EXPECT_EQ(later->ratios, std::vector{0.0F});
    Step(30);
    EXPECT_NEAR(later->Last(), -0.5F, 1e-4);
}

TEST_F(TweenUtilTest, EachClockRunsAsItsOwnAndOnlyScaledOnesHoldWhileTheGameIsStill) {
    Step(120);
    std::vector<std::shared_ptr<Recorder>> jobs;
    for (const TimeType type :
         {TimeType::Scale, TimeType::Unscale, TimeType::FixedScale, TimeType::FixedUnscale, TimeType::Real}) {
        Params args(type);
        args.secDuration = 10;
        // Without a begin time, Params takes the current reading of its own clock.
        EXPECT_NEAR(args.secBegin, args.GetTimer()(), 0);
        jobs.push_back(std::make_shared<Recorder>());
        LoopManual(jobs.back(), args);
    }
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(jobs[0]->Last(), 0);
    EXPECT_NEAR(jobs[1]->Last(), 0.1F, 1e-3);
    EXPECT_EQ(jobs[2]->Last(), 0);
    EXPECT_NEAR(jobs[4]->Last(), 0.1F, 1e-3);
    Time::SetScale(1);
    Step(60);
    EXPECT_NEAR(jobs[0]->Last(), 0.1F, 1e-3);
    EXPECT_NEAR(jobs[2]->Last(), 0.1F, 3e-3);  // a physics step of 0.02 s at most behind
    // Unscaled fixed time ran through both stretches, 2 s of 10, whereas the scaled clocks count
    // just the second.
    EXPECT_NEAR(jobs[3]->Last(), 0.2F, 3e-3);
}

TEST_F(TweenUtilTest, AFollowUpBeginsNowOnTheClockOfTheTokenItFollows) {
    const Token first = TweenManual(job, Params(TimeType::Real), Record());
    Step(90);
    const Params next(first);
    EXPECT_EQ(next.timeType, TimeType::Real);
    EXPECT_NEAR(next.secBegin, Time::Real(), 1e-9);
    EXPECT_NE(next.secBegin, first.SecBegin);
    EXPECT_NEAR(Params(first, 0.5F).secBegin, Time::Real() + 0.5, 1e-6);

    Params restarted(TimeType::Unscale, -100);
    // SetBeginNow replaces the -100 with the current reading of the clock chosen above.
    EXPECT_NEAR(restarted.SetBeginNow().secBegin, Time::Unscaled(), 0);
}

TEST_F(TweenUtilTest, ACurveMapsTheRatioAndLastsAsLongAsItsKeys) {
    Params args(TimeType::Scale);
    const Platform::Curve curve = Platform::Curve::Linear(0, 0, 2, 1);
    args.SetCurve(curve);
    EXPECT_EQ(args.secDuration, 2);
    TweenManual(job, args);
    RunTo(1);
    // The curve is given the ratio and not the seconds: after 1 s of 2 it is read at 0.5, although
    // its keys reach to 2.
    EXPECT_NEAR(job->Last(), curve.Evaluate(0.5F), 1e-4);
}

TEST_F(TweenUtilTest, MissingArgumentsThrowBeforeAnythingIsRegisteredTheTargetFirst) {
    ExpectThrows([] { TweenManual(nullptr, false, 1); }, "TweenUtil : job is null");
    ExpectThrows([] { LoopManual(nullptr, Params(TimeType::Real)); }, "TweenUtil : job is null");
    ExpectThrows([] { TweenManual<float>(1.0F, false, 1, nullptr); }, "TweenUtil : interpolate is null");
    // Target and function are both null, and the message names the target, which fixes the order
    // of the checks.
    ExpectThrows([] { LoopManual<Recorder*>(nullptr, false, 1, nullptr); }, "TweenUtil : to is null");
    ExpectThrows([] { TweenManual<Ref<Component>>(nullptr, Params(TimeType::Scale), nullptr); },
                 "TweenUtil : to is null");
}

TEST_F(TweenUtilTest, AManualTweenDrivesAnyValueAndEndsWhenItsTargetHasGone) {
    float value = -1;
    TweenManual<float*>(&value, false, 1, [](float* to, float ratio) { *to = 10 * ratio; });
    RunTo(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
    RunTo(1 + kFrame);
    // Exact equality holds because the end is written with a ratio of 1, not with the elapsed
    // time, which is already a frame over.
    EXPECT_EQ(value, 10);

    const Ref<Host> host = Spawn<Host>();
    int writes = 0;
    LoopManual<Ref<Host>>(
        host, false, 1, [&writes](const Ref<Host>&, float) { ++writes; }, Record());
    // Nothing stops this loop by its token. Losing the target ends it, and its callback still
    // runs. The writes are counted after two frames, once the destruction has taken effect.
    host->Object().Destroy();
    Step(2);
    const int written = writes;
    Step(2);
    EXPECT_EQ(writes, written);
    EXPECT_EQ(done.size(), 1U);
}

// The first write happens inside TweenManual, so its exception goes to the caller. A later one is
// thrown during a frame and is logged as one error, after which the tween is dropped and its
// callback does not run.
TEST_F(TweenUtilTest, WhatAJobThrowsReachesTheStarterAtFirstAndIsLoggedLater) {
    job->throwsOnSet = true;
    EXPECT_THROW(TweenManual(job, false, 1, Record()), Error);
    job->throwsOnSet = false;
    const Token token = TweenManual(job, false, 1, Record());
    job->throwsOnSet = true;
    Step();
    EXPECT_EQ(Errors.Take().size(), 1U);
    EXPECT_FALSE(token.IsValid());
    EXPECT_TRUE(done.empty());
}

}  // namespace
}  // namespace Testing
