/*
 * Checks the service that steps jobs once a frame. AddJob steps a job at once, keeps it under a
 * key if it has more to do, and the job's callback runs when it finishes. A counting job shows how
 * often it was stepped, so the numbers expected below include the step made inside AddJob. The
 * registered jobs are not tied to one service object: they survive a change of scene and even the
 * destruction of the service.
 */
#include "foundation/tweening/update_service.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util;

/// A job that goes on for a number of steps, and may do something at each.
struct Steps : IUpdateJob {
    explicit Steps(int count, std::function<void()> onStep = {}) : left(count), onStep(std::move(onStep)) {}
    // Returns whether there is more to do: a count of 3 gives true, true, false, and a count of 1
    // gives false at the first step. The hook runs before the countdown, so a step that throws
    // adds to `stepped` but does not use up `left`.
    bool Step() override {
        ++stepped;
        if (onStep) onStep();
        return --left > 0;
    }
    int left;
    std::function<void()> onStep;
    int stepped = 0;
};

class UpdateServiceTest : public EngineTest {
protected:
    /// The keys that callbacks were called with, in order.
    UpdateService::DoneCallback Record() {
        return [this](int key) { done.push_back(key); };
    }
    std::vector<int> done;
};

TEST_F(UpdateServiceTest, AJobIsSteppedAtOnceAndThenOnceAFrameUntilItFinishesAndItsCallbackHasItsKey) {
    const auto job = std::make_shared<Steps>(3);
    // Starts as true, so that the check below also fails if the callback is not called. The job
    // must already be gone from the service when its callback runs.
    bool containedInCallback = true;
    const int key = UpdateService::AddJob(job, [&](int finished) {
        done.push_back(finished);
        containedInCallback = UpdateService::ContainsJob(finished);
    });
    EXPECT_EQ(job->stepped, 1);
    EXPECT_TRUE(UpdateService::ContainsJob(key));
    Step();
    EXPECT_EQ(job->stepped, 2);
    EXPECT_TRUE(done.empty());
    Step();
    EXPECT_EQ(job->stepped, 3);
    EXPECT_EQ(done, std::vector{key});
    EXPECT_FALSE(containedInCallback);
    Step();
    EXPECT_EQ(job->stepped, 3);
}

TEST_F(UpdateServiceTest, AJobThatFinishesAtOnceCallsBackBeforeItsKeyIsReturnedAndIsNotKept) {
    const int key = UpdateService::AddJob(std::make_shared<Steps>(1), Record());
    // ASSERT leaves the test here if the list is empty, as reading done[0] would then be
    // undefined.
    ASSERT_EQ(done.size(), 1U);
    EXPECT_EQ(done[0], key);
    EXPECT_FALSE(UpdateService::ContainsJob(key));
}

TEST_F(UpdateServiceTest, TwoJobsNeverShareAKeyButOneJobAddedTwiceKeepsItsKeyAndOnlyItsLastCallback) {
    const auto first = std::make_shared<Steps>(2);
    const auto second = std::make_shared<Steps>(2);
    EXPECT_NE(UpdateService::AddJob(first), UpdateService::AddJob(second));

    const auto job = std::make_shared<Steps>(3);
    bool firstCalled = false;
    const int key = UpdateService::AddJob(job, [&](int) { firstCalled = true; });
    EXPECT_EQ(UpdateService::AddJob(job, Record()), key);
    // The repeated AddJob steps the job as well, so two of its three steps are spent before the
    // first frame.
    EXPECT_EQ(job->stepped, 2);
    Step();
    EXPECT_EQ(job->stepped, 3);
    EXPECT_FALSE(firstCalled);
    EXPECT_EQ(done, std::vector{key});
}

TEST_F(UpdateServiceTest, AJobRemovedDuringAFrameBeforeItsTurnIsNotSteppedAndNeverCallsBack) {
    int laterKey = 0;
    bool removed = false;
    bool removedAgain = true;
    UpdateService::AddJob(std::make_shared<Steps>(10, [&] {
        // The first step runs inside this job's own AddJob, when there is no later job to remove
        // yet.
        if (laterKey == 0) return;
        removed = UpdateService::RemoveJob(laterKey);
        removedAgain = UpdateService::RemoveJob(laterKey);
    }));
    // Has one step left after AddJob, so it would finish and call back in the next frame if the
    // removal came too late.
    const auto later = std::make_shared<Steps>(2);
    laterKey = UpdateService::AddJob(later, Record());
    Step();
    EXPECT_TRUE(removed);
    EXPECT_FALSE(removedAgain);
    EXPECT_EQ(later->stepped, 1);
    Step();
    EXPECT_TRUE(done.empty());
}

TEST_F(UpdateServiceTest, AJobAddedDuringAFrameIsNextSteppedInTheFrameAfter) {
    std::shared_ptr<Steps> added;
    // Finishes in the first frame, so its callback adds a job while the service is going through
    // its jobs. The new job gets the step made by AddJob but no second one in that frame.
    UpdateService::AddJob(std::make_shared<Steps>(2), [&](int) {
        added = std::make_shared<Steps>(5);
        UpdateService::AddJob(added);
    });
    Step();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->stepped, 1);
    Step();
    EXPECT_EQ(added->stepped, 2);
}

TEST_F(UpdateServiceTest, WhatAStepOrACallbackThrowsIsLoggedAndTheRestOfTheFrameGoesOn) {
    int throwingSteps = 0;
    const auto throwing = std::make_shared<Steps>(5, [&] {
        // Lets the first step pass, since that one runs inside AddJob and this test needs a throw
        // during a frame.
        if (++throwingSteps > 1) throw Error("broken step");
    });
    const int throwingKey = UpdateService::AddJob(throwing, Record());
    UpdateService::AddJob(std::make_shared<Steps>(2), [](int) { throw Error("broken callback"); });
    const auto after = std::make_shared<Steps>(5);
    UpdateService::AddJob(after);

    Step();
    const std::vector<std::string> errors = Errors.Take();
    // One error comes from the step and one from the callback. The job that threw is dropped
    // without its callback, and the job added after both is still stepped.
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_FALSE(UpdateService::ContainsJob(throwingKey));
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(after->stepped, 2);

    // A job that finishes at once runs its callback inside AddJob, so here the exception reaches
    // the caller.
    EXPECT_THROW(UpdateService::AddJob(std::make_shared<Steps>(1), [](int) { throw Error("at once"); }), Error);
}

TEST_F(UpdateServiceTest, ANullJobThrowsAndMakesNoObject) {
    try {
        UpdateService::AddJob(nullptr);
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "UpdateService : job is null");
    }
    // The refused call has not made a service object.
    EXPECT_FALSE(CurrentScene().FindFirst<UpdateService>());
}

TEST_F(UpdateServiceTest, TheServiceOutlivesTheSceneAndAnotherTakesOverTheJobsWhenItIsDestroyed) {
    const auto job = std::make_shared<Steps>(100);
    UpdateService::AddJob(job);
    OpenScene("[]", "Other");
    Step();
    EXPECT_EQ(job->stepped, 2);

    Ref<UpdateService> service = CurrentScene().FindFirst<UpdateService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Name(), "UpdateService");
    service->Object().Destroy();
    // Without a service nothing steps the job, but it stays registered: the next AddJob brings a
    // new service, which goes on with it from the following frame.
    Step(2);
    EXPECT_EQ(job->stepped, 2);

    UpdateService::AddJob(std::make_shared<Steps>(100));
    EXPECT_EQ(job->stepped, 2);
    Step();
    EXPECT_EQ(job->stepped, 3);
    service = CurrentScene().FindFirst<UpdateService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Name(), "UpdateService");

    // A second service, added by hand, removes itself and leaves its object alone.
    const Ref<SceneObject> other = CurrentScene().Create("Other");
    const Ref<UpdateService> extra = other->AddComponent<UpdateService>();
    Step();
    EXPECT_FALSE(extra);
    EXPECT_TRUE(other);
    EXPECT_EQ(job->stepped, 4);

    // One that is added in the frame in which the service goes finds another.
    service->Object().Destroy();
    UpdateService::AddJob(std::make_shared<Steps>(100));
    Step(2);
    // Both frames count, 4 + 2, so this handover costs the job no step.
    EXPECT_EQ(job->stepped, 6);
}

TEST(UpdateServiceCapacity, TheSnapshotGrowsByPowersOfTwoFromFourToItsLimit) {
    const std::vector<std::pair<std::int64_t, std::int32_t>> cases = {
        {0, 4},
        {3, 4},
        {4, 4},
        {5, 8},
        {8, 8},
        {1025, 2048},
        {1 << 30, 1 << 30},
        {(1 << 30) + 1, 2147483591},
        {2147483591, 2147483591},
        {std::int64_t{1} << 32, 2147483591},
    };
    // Counts up to 2^30 are rounded up to a power of two, with 4 as the least: 5 gives 8 and 1025
    // gives 2048. The next power, 2^31, does not fit a signed 32-bit integer, so larger counts get
    // the fixed limit, even those that lie above it.
    for (const auto& [count, capacity] : cases) EXPECT_EQ(UpdateService::GetOptimalCapacity(count), capacity) << count;
}

}  // namespace
}  // namespace Testing
