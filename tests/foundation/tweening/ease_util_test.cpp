/*
 * Checks each ease against worked values, then the two things built on them: two eases joined into
 * one, and an ease baked into the keys of an animation curve. A table pairs each type with its
 * function, so that a call by type can be compared with the direct call. Nothing here needs the
 * engine's fixture or its clock. Exact comparisons stand where the floats come out exactly, and
 * tolerances where rounding comes in.
 */
#include "foundation/tweening/ease_util.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Tallowick::Util;
using Ease = float (*)(float);

/// Every ease with its name, in the order of `EaseType`.
const std::vector<std::pair<EaseType, Ease>> kEases = {
    {EaseType::Linear, EaseUtil::Linear},         {EaseType::SineIn, EaseUtil::SineIn},
    {EaseType::SineOut, EaseUtil::SineOut},       {EaseType::QuadIn, EaseUtil::QuadIn},
    {EaseType::QuadOut, EaseUtil::QuadOut},       {EaseType::CubicIn, EaseUtil::CubicIn},
    {EaseType::CubicOut, EaseUtil::CubicOut},     {EaseType::QuartIn, EaseUtil::QuartIn},
    {EaseType::QuartOut, EaseUtil::QuartOut},     {EaseType::QuintIn, EaseUtil::QuintIn},
    {EaseType::QuintOut, EaseUtil::QuintOut},     {EaseType::ExpoIn, EaseUtil::ExpoIn},
    {EaseType::ExpoOut, EaseUtil::ExpoOut},       {EaseType::CircIn, EaseUtil::CircIn},
    {EaseType::CircOut, EaseUtil::CircOut},       {EaseType::BackIn, EaseUtil::BackIn},
    {EaseType::BackOut, EaseUtil::BackOut},       {EaseType::ElasticIn, EaseUtil::ElasticIn},
    {EaseType::ElasticOut, EaseUtil::ElasticOut}, {EaseType::BounceIn, EaseUtil::BounceIn},
    {EaseType::BounceOut, EaseUtil::BounceOut},
};

// Covers only the pairs listed in the table, so a new type needs a row there.
TEST(EaseUtil, EachTypeSelectsItsOwnFunctionAndEveryEaseRunsFromAboutZeroToAboutOne) {
    for (const auto& [type, ease] : kEases) {
        for (const float t : {0.0F, 0.3F, 0.5F, 0.8F, 1.0F})
            EXPECT_EQ(EaseUtil::Interpolate(type, t), ease(t)) << static_cast<int>(type) << " at " << t;
        // The tolerance has to let through ExpoIn, which starts at 2^-10 = 0.0009765625, just
        // under 0.001.
        EXPECT_NEAR(ease(0), 0, 1e-3) << static_cast<int>(type);
        EXPECT_NEAR(ease(1), 1, 1e-3) << static_cast<int>(type);
    }
}

TEST(EaseUtil, TheWorkedValuesHold) {
    // One float step at 1. Where the compiler fuses the bounce's last multiply and add (as on 64-bit Arm), that step
    // rounds once in place of twice, and lands on the neighbouring float.
    constexpr double kFloatStep = std::numeric_limits<float>::epsilon();
    struct Case {
        Ease ease;
        float t;
        // A double, so the float result is widened before it is compared. A tolerance of 0
        // therefore works only for values that a float holds exactly, such as 0.0625.
        double expected;
        double tolerance;
    };
    // An ease out mirrors its ease in, as 1 - in(1 - t): CubicOut at 0.5 is 1 - 0.125 = 0.875.
    // CircIn at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and CircOut at 0.4 is 1 - 0.2 = 0.8. BounceOut at
    // 0.5 lies in its second arc, where 0.75 + 0.015625 = 0.765625.
    const std::vector<Case> cases = {
        {EaseUtil::ExpoIn, 0, 0.0009765625, 0},  // the published curves have no special case at the ends
        {EaseUtil::ExpoOut, 1, 0.9990234375, 0},
        {EaseUtil::ElasticIn, 0, -0.000488, 1e-6},
        {EaseUtil::ElasticOut, 1, 1.000488, 1e-6},
        {EaseUtil::ElasticIn, 1, 1, 1e-7},
        {EaseUtil::ElasticOut, 0, 0, 1e-7},
        {EaseUtil::BounceOut, 1, 1.00000024, kFloatStep},
        {EaseUtil::BounceIn, 0, -0.00000024, kFloatStep},
        {EaseUtil::BounceOut, 0.5F, 0.765625, 1e-5},
        {EaseUtil::SineIn, 0.5F, 1 - std::cos(M_PI / 4), 1e-7},
        {EaseUtil::SineOut, 0.5F, std::sin(M_PI / 4), 1e-7},
        {EaseUtil::QuadOut, 0.5F, 0.75, 0},
        {EaseUtil::CubicIn, 0.5F, 0.125, 0},
        {EaseUtil::CubicOut, 0.5F, 0.875, 0},
        {EaseUtil::QuartIn, 0.5F, 0.0625, 0},
        {EaseUtil::QuartOut, 0.5F, 0.9375, 0},
        {EaseUtil::QuintIn, 0.5F, 0.03125, 0},
        {EaseUtil::QuintOut, 0.5F, 0.96875, 0},
        {EaseUtil::CircIn, 0.6F, 0.2, 1e-6},
        {EaseUtil::CircOut, 0.4F, 0.8, 1e-6},
        {EaseUtil::BackIn, 0.5F, -0.0876975, 1e-6},
        {EaseUtil::BackOut, 0.5F, 1.0876975, 1e-6},
    };
    // A failure names only t, which many rows share; the expected value in the message tells which
    // row it was.
    for (const Case& c : cases) EXPECT_NEAR(c.ease(c.t), c.expected, c.tolerance) << "at " << c.t;
}

TEST(EaseUtil, BackDipsBelowZeroEarlyAndOvershootsOneLate) {
    // The dip is deepest near t = 0.42, at about -0.1. The next two lines compare it with a point
    // on either side, so a curve that merely keeps falling or rising would fail.
    EXPECT_LT(EaseUtil::BackIn(0.42F), -0.09F);
    EXPECT_LT(EaseUtil::BackIn(0.42F), EaseUtil::BackIn(0.3F));
    EXPECT_LT(EaseUtil::BackIn(0.42F), EaseUtil::BackIn(0.55F));
    // The mirror of the dip: 1 - BackIn(0.42) is about 1.1.
    EXPECT_GT(EaseUtil::BackOut(0.58F), 1.09F);
}

TEST(EaseUtil, TwoEasesJoinAtTheMiddleOrAtAGivenPointWhereTheSecondBegins) {
    // Each ease gets half of the time and half of the height: 0.25 is the middle of the first
    // half, so the result is 0.5 * QuadIn(0.5) = 0.125.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25F), 0.125F);
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.5F), 0.5F);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.75F), 0.875F);

    const float p = 0.25F;
    // At the joint itself the second ease already counts. ExpoIn shows it because it does not
    // start at 0: the result is about 0.2507, where Linear would end on 0.25.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::ExpoIn, p, p), EaseUtil::ExpoIn(0) * 0.75F + 0.25F);
    // The first ease fills the time up to 0.25 and the same share of the height: 0.125 / 0.25 =
    // 0.5, and QuadIn(0.5) * 0.25 = 0.0625.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.125F, p), 0.0625F);
    // (0.625 - 0.25) / 0.75 = 0.5 of the second ease, which gives 0.25 + 0.5 * 0.75 = 0.625.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.625F, p), 0.625F);
}

TEST(EaseUtil, ACurveIsBakedFromEvenSamplesAndHasTwoKeysAtLeast) {
    // Starts with keys of its own, which baking must replace and not add to.
    Platform::Curve curve = Platform::Curve::Linear(0, 5, 3, 7);
    // Counts of 0 and 1 are raised to 2, since a curve from 0 to 1 needs a key at each end.
    for (const std::uint16_t count : {0, 1, 2}) {
        EaseUtil::ToAnimationCurve(curve, EaseType::QuadIn, count);
        ASSERT_EQ(curve.Keys().size(), 2U) << count;
        EXPECT_EQ(curve.Keys()[0].Time, 0);
        EXPECT_EQ(curve.Keys()[1].Time, 1);
        EXPECT_EQ(curve.Keys()[1].Value, 1);
    }

    EaseUtil::ToAnimationCurve(curve, EaseType::QuadIn, EaseType::QuadOut, 5);
    // Stops the test on a wrong count, as the loop below indexes five keys.
    ASSERT_EQ(curve.Keys().size(), 5U);
    for (int i = 0; i < 5; ++i) {
        // Five samples lie 1 / (5 - 1) = 0.25 apart, which a float holds exactly.
        EXPECT_EQ(curve.Keys()[i].Time, i * 0.25F);
        EXPECT_EQ(curve.Keys()[i].Value, EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, i * 0.25F));
    }

    EaseUtil::ToAnimationCurve(curve, EaseType::Linear, EaseType::QuadIn, 0.75F, 3);
    // The middle of three samples is at 0.5, still within the first ease, which lasts until 0.75.
    EXPECT_EQ(curve.Keys()[1].Value, EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.5F, 0.75F));
}

}  // namespace
}  // namespace Testing
