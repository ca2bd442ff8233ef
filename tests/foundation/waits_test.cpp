/*
 * Starts coroutine waits on a host component and counts the frames until its routines go on. A
 * routine runs up to its first real suspension as soon as it is started, so a wait that is already
 * satisfied raises the host's count before any frame is stepped. That count is a running total
 * within a test, and at 60 frames a second a wait of 1 s takes 60 frames.
 */
#include "foundation/routines/coroutine_util.h"
#include "foundation/routines/coroutine_waiter.h"
#include "foundation/routines/pass_flag.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
namespace Co = CoroutineUtil;

/// Counts the waits of its routines that have ended.
struct Host : Component {
    int finished = 0;
};

// Takes the wait by value, so that it lives in the coroutine's own frame while the routine is
// suspended.
template <class AnyWait>
Routine AwaitThenCount(AnyWait wait, Host* host) {
    co_await wait;
    ++host->finished;
}

class WaitsTest : public EngineTest {
protected:
    template <class AnyWait>
    void Start(AnyWait wait) {
        host->StartRoutine(AwaitThenCount(std::move(wait), host.Get()));
    }
    /// The frames until the host's routines have ended, up to `limit`.
    int FramesUntil(int finished, int limit = 600) {
        // The limit keeps a wait that does not end from hanging the test.
        int frames = 0;
        for (; host->finished < finished && frames < limit; ++frames) Step();
        return frames;
    }

    Ref<Host> host = Spawn<Host>();
};

TEST_F(WaitsTest, TimedWaitsEndOnTheFirstFrameAtTheirDeadlineAndAScaleOfZeroHoldsOnlyTheScaledOne) {
    Start(Co::WaitForSeconds(0));
    Start(Co::WaitForSeconds(-1));
    EXPECT_EQ(host->finished, 2);

    Start(Co::WaitForSeconds(1));
    EXPECT_EQ(FramesUntil(3), 60);

    Time::SetScale(0);
    Start(Co::WaitForSeconds(1));
    Start(Co::WaitForSecondsUnscaled(1));
    Start(Co::WaitForSecondsRealtime(1));
    EXPECT_EQ(FramesUntil(5), 60);
    Step(120);
    EXPECT_EQ(host->finished, 5);
}

TEST_F(WaitsTest, AnOrAsksItsPredicateOnlyBeforeTheDeadlineAndAnAndOnlyFromItOn) {
    int asked = 0;
    const auto yes = [&asked] { return ++asked > 0; };
    Start(Co::WaitForSecondsAndUntil(2, yes));
    RunFor(1.9);
    EXPECT_EQ(asked, 0);
    // 1.9 s are 114 frames, so 6 remain until the deadline at 120, where the predicate is asked
    // for the first time.
    EXPECT_EQ(FramesUntil(1), 6);
    EXPECT_EQ(asked, 1);

    const auto no = [&asked] { return ++asked < 0; };
    Start(Co::WaitForSecondsOrUntil(0.5, no));
    EXPECT_EQ(FramesUntil(2), 30);
    // 30 more than before: once at the start and once in each of 29 frames. On the 30th the
    // deadline ends the wait unasked.
    EXPECT_EQ(asked, 31);

    Start(Co::WaitForSecondsOrWhile(0.5, nullptr));
    EXPECT_EQ(FramesUntil(3), 30);
    Start(Co::WaitUntil(yes));
    Start(Co::WaitWhile(no));
    // A null predicate ends this wait at once, whereas the timed wait above ran its full length
    // with one.
    Start(Co::WaitUntil(nullptr));
    EXPECT_EQ(host->finished, 6);
}

TEST_F(WaitsTest, ASignalReleasesOneWaitAndTheWaiterArmsAgain) {
    CoroutineWaiter waiter;
    // Signals do not add up: two of them before a wait release just one.
    waiter.Signal();
    waiter.Signal();
    Start(waiter.Wait());
    Start(waiter.Wait());
    EXPECT_EQ(host->finished, 1);
    waiter.Signal();
    Step();
    EXPECT_EQ(host->finished, 2);

    Start(waiter.Wait(0.5f));
    EXPECT_EQ(FramesUntil(3), 30);
    Start(waiter.Wait());
    Step(60);
    EXPECT_EQ(host->finished, 3);
    host->StopAllRoutines();
}

TEST_F(WaitsTest, ATimedPassFlagWritesItsLineEachFrameUntilItTimesOut) {
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.Message == "waiting for the store") lines.push_back(entry.Message);
    });
    PassFlag flag;
    Start(flag.Wait(3, "waiting for the store"));
    EXPECT_EQ(FramesUntil(1), 180);
    EXPECT_EQ(lines.size(), 180);
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Timeout);
    EXPECT_FALSE(flag.IsPassed());
    flag.SetPassed(true);
    EXPECT_TRUE(flag.IsPassed());

    Start(flag.Wait(3, "waiting for the store"));
    EXPECT_EQ(host->finished, 2);
    EXPECT_EQ(lines.size(), 180);

    flag.Reset();
    Start(flag.Wait(0));
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Timeout);
    flag.Reset();
    Start(flag.Wait());
    Step(5);
    // Setting the flag to false ends the wait too.
    flag.SetPassed(false);
    Step();
    EXPECT_EQ(host->finished, 4);
}

}  // namespace
}  // namespace Testing
