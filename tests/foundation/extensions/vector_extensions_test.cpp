/*
 * Checks component-wise arithmetic on float and integer vectors, along with clamping,
 * interpolation, Bezier curves and squared distances. The functions are called on plain values
 * with no engine or scene behind them. The inputs are mostly chosen so that floats come out exact,
 * which is why plain equality is used.
 */
#include "foundation/extensions/vector_extensions.h"

#include <gtest/gtest.h>

#include "platform/base/maths.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::VectorExtensions;
using glm::ivec2, glm::ivec3;
using Platform::Vec2, Platform::Vec3, Platform::Vec4;

TEST(VectorExtensionsTest, RemaindersTakeTheDividendsSignAndIntegersDivideTowardZero) {
    EXPECT_EQ(Remainder(Vec2(-7, 7), Vec2(2, 2)), Vec2(-1, 1));
    EXPECT_EQ(Remainder(Vec4(-7.5f, 7.5f, 1, -0.5f), Vec4(2)), Vec4(-1.5f, 1.5f, 1, -0.5f));
    EXPECT_EQ(Remainder(ivec3(-7, 7, -6), ivec3(2, -2, 4)), ivec3(-1, 1, -2));

    // Each row is dividend, divisor, quotient, remainder, and quotient * divisor + remainder gives
    // the dividend back: for -7 and -2, 3 * -2 - 1 = -7.
    const std::tuple<ivec2, ivec2, ivec2, ivec2> cases[] = {
        {{7, -7}, {2, 2}, {3, -3}, {1, -1}},
        {{-7, 7}, {-2, -2}, {3, -3}, {-1, 1}},
        {{6, 0}, {3, 5}, {2, 0}, {0, 0}},
    };
    for (const auto& [a, b, quotient, remainder] : cases) {
        ivec2 rest;
        EXPECT_EQ(DivRem(a, b, rest), quotient);
        EXPECT_EQ(rest, remainder);
    }
    ivec3 rest3;
    EXPECT_EQ(DivRem(ivec3(7, -7, 9), ivec3(2, 2, -4), rest3), ivec3(3, -3, -2));
    EXPECT_EQ(rest3, ivec3(1, -1, 1));
    // Rounding down would give -4 for -7 / 2.
    EXPECT_EQ(Divide(ivec2(-7, 7), ivec2(2, 2)), ivec2(-3, 3));
    EXPECT_EQ(Divide(Vec3(1, 6, -3), Vec3(2, 3, 4)), Vec3(0.5f, 2, -0.75f));
    EXPECT_EQ(Multiply(Vec4(1, 2, 3, 4), Vec4(2, -1, 0, 0.5f)), Vec4(2, -2, 0, 2));
}

TEST(VectorExtensionsTest, ClampingTestsTheMinimumFirstAndLerpHoldsItsFactor) {
    EXPECT_EQ(Clamp(Vec3(-1, 5, 0.5f), Vec3(0), Vec3(1)), Vec3(0, 1, 0.5f));
    // With minimum 3 and maximum 1, 5 is not below 3 but is above 1 and becomes 1, while -5 is
    // below 3 and becomes 3.
    EXPECT_EQ(Clamp(Vec2(5, -5), Vec2(3, 3), Vec2(1, 1)), Vec2(1, 3))
        << "crossed bounds: below the minimum is tested first";
    EXPECT_EQ(Clamp01(Vec4(-2, 0.25f, 2, 1)), Vec4(0, 0.25f, 1, 1));

    const Vec3 a(1, 2, 3), b(3, 6, -1);
    const std::pair<float, Vec3> cases[] = {{2, b}, {-1, a}, {0.5f, {2, 4, 1}}, {1, b}};
    for (const auto& [t, expected] : cases) EXPECT_EQ(Lerp(a, b, t), expected) << t;
    EXPECT_EQ(Lerp(Vec2(0), Vec2(4, 8), 0.25f), Vec2(1, 2));
}

TEST(VectorExtensionsTest, BeziersPassThroughTheirEndsAndDistancesAreSquared) {
    const Vec2 p0(0, 0), p1(1, 2), p2(2, 0), p3(4, 4);
    EXPECT_EQ(CalcBezier(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(CalcBezier(p0, p1, p2, 1.0f), p2);
    // The number of points selects the curve. At 0.5 three points weigh 1/4, 1/2, 1/4: x is 0.5 *
    // 1 + 0.25 * 2 = 1.
    EXPECT_EQ(CalcBezier(p0, p1, p2, 0.5f), Vec2(1, 1));
    EXPECT_EQ(CalcBezier(p0, p1, p2, p3, 1.0f), p3);
    // Four points weigh 1, 3, 3, 1 eighths: x is (3 * 1 + 3 * 2 + 4) / 8 = 1.625.
    EXPECT_EQ(CalcBezier(p0, p1, p2, p3, 0.5f), Vec2(1.625f, 1.25f));
    EXPECT_EQ(CalcBezier(Vec3(0), Vec3(0, 3, 0), Vec3(3, 3, 0), Vec3(3, 0, 0), 0.5f), Vec3(1.5f, 2.25f, 0));

    EXPECT_EQ(SqrDistance(Vec2(1, 1), Vec2(4, 5)), 25);
    EXPECT_EQ(SqrDistance(Vec3(1, 2, 3), Vec3(1, 2, 3)), 0);
    EXPECT_EQ(SqrDistance(Vec4(0), Vec4(1, 1, 1, 1)), 4);
}

}  // namespace
}  // namespace Testing
