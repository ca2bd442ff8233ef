/*
 * Checks angles, curves and random numbers against values worked out by hand. Rotations are tested
 * by turning axis vectors and by converting angles there and back, curves inside and outside their
 * keys, and the generator by its spread and by a second one built from its state.
 */
#include "platform/base/curve.h"
#include "platform/base/random_generator.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

TEST(MathsTest, AnglesFollowTheEnginesConventions) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));  // z, then x, then y.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 359), Vec3(90, 120, 0), Vec3(0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
    }
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
    }
    // From 10 to 300 the short way is 70 degrees down through 0, so a 30 degree step ends at -20,
    // which reads as 340.
    EXPECT_NEAR(ToEuler(RotateTowards(FromEuler({0, 10, 0}), FromEuler({0, 300, 0}), 30)).y, 340, 0.01f);
}

TEST(MathsTest, ACurveFollowsItsTangentsAndIsLevelOutsideItsKeys) {
    // The keys are out of order on purpose of the check: evaluation needs them sorted by time.
    const auto curve = FromJson<Curve>(Json::Parse("[[2, 4, 4, 4], [0, 0], [3, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.25f);  // Those tangents make the first piece t squared.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}

TEST(RandomTest, CoversItsRangeAndGoesOnFromASavedState) {
    RandomGenerator random(7);
    std::map<int, int> counts;
    // The upper bound is exclusive: only -1, 0 and 1 may come up.
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);

    RandomGenerator restored(random.State());
    EXPECT_EQ(restored.Range(INT_MIN, INT_MAX), random.Range(INT_MIN, INT_MAX));
}

}  // namespace
}  // namespace Testing
