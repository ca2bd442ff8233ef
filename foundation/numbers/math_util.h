#pragma once

#include <cmath>
#include <concepts>
#include <limits>

#include "foundation/common.h"

/// Number helpers that the engine's maths lacks, or has for floats only.
namespace Tallowick::MathUtil {

inline constexpr double PI_HALF = 1.5707963267948966;
inline constexpr double TAU = 6.283185307179586;
inline constexpr double PHI = 1.618033988749895;
inline constexpr double SQRT2 = 1.4142135623730951;

template <std::integral T>
constexpr bool IsOdd(T number) {
    return (number & 1) != 0;
}

/// The lower bound wins when the two cross.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0.0, 1.0);
}

/// `t` is clamped to 0..1 and the result truncated toward zero.
template <std::integral T, std::floating_point F>
constexpr T Lerp(T a, T b, F t) {
    return static_cast<T>(static_cast<F>(a) + static_cast<F>(b - a) * Clamp<F>(t, 0, 1));
}

constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

/// `t` wrapped into 0..`length`, for negative `t` too.
inline double Repeat(double t, double length) {
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

/// `t` going back and forth between 0 and `length`.
inline double PingPong(double t, double length) {
    return length - std::abs(Repeat(t, length * 2) - length);
}

template <std::integral T>
T Repeat(T point, T length, bool isMirror) {
    const double t = static_cast<double>(point), span = static_cast<double>(length);
    return static_cast<T>(isMirror ? PingPong(t, span) : Repeat(t, span));
}

/// The quotient, toward zero for integers and down for reals; `result` takes what is left over.
template <class T>
    requires std::is_arithmetic_v<T>
T DivRem(T a, T b, T& result) {
    const T quotient = std::is_integral_v<T> ? a / b : static_cast<T>(std::floor(a / b));
    result = a - quotient * b;
    return quotient;
}

inline float SqrDistance(const Vec3& a, const Vec3& b) {
    const Vec3 difference = a - b;
    return glm::dot(difference, difference);
}

/// A point of the quadratic Bézier curve; `factor` is not clamped.
Vec3 Calc_Bezier(const Vec3& start, const Vec3& middle, const Vec3& end, float factor);

/// Where `factor` lies from `a` (0) to `b` (1), clamped. For two equal ends it is 0 below them and 1 from them on.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);

/// The value that lies between `aValue` and `bValue` as `factor` lies between `a` and `b`.
inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

/// `value` to the power `pow`, wrapping round as 32-bit integers do; 1 for a power of 0 or less.
constexpr int PowInt(int value, int pow) {
    std::uint32_t product = 1;
    for (int i = 0; i < pow; ++i) product *= static_cast<std::uint32_t>(value);
    return static_cast<int>(product);
}

}  // namespace Tallowick::MathUtil
