#include "foundation/tweening/ease_util.h"

#include <cmath>
#include <vector>

namespace Tallowick::Util::EaseUtil {
namespace {

// The published equations mix single and double precision in a fixed way; these keep to it, so that the values
// match to the last bit wherever the same curve is used.

/// `base` to the power `exponent`, worked in double precision and brought back to single.
float Power(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

/// The elastic pair's swing: the sine of `shifted` periods of 0.3, times 2 to the `exponent`, in double precision.
double Swing(float shifted, double turn, float exponent) {
    constexpr double kPeriod = 0.3F;
    return std::sin(static_cast<double>(shifted) * turn / kPeriod) * std::pow(2.0, static_cast<double>(exponent));
}

}  // namespace

float Linear(float t) {
    return t;
}
float SineIn(float t) {
    return static_cast<float>(1 - std::cos(static_cast<double>(t) * PI_HALF));
}
float SineOut(float t) {
    return static_cast<float>(std::sin(static_cast<double>(t) * PI_HALF));
}
float QuadIn(float t) {
    return t * t;
}
float QuadOut(float t) {
    return -(t - 2) * t;
}
float CubicIn(float t) {
    return Power(t, 3);
}
float CubicOut(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
float QuartIn(float t) {
    return Power(t, 4);
}
float QuartOut(float t) {
    return -((t - 1) * Power(t - 1, 3) - 1);
}
float QuintIn(float t) {
    return Power(t, 5);
}
float QuintOut(float t) {
    return (t - 1) * Power(t - 1, 4) + 1;
}
float ExpoIn(float t) {
    return Power(2, 10 * (t - 1));
}
float ExpoOut(float t) {
    return 1 - Power(2, -10 * t);
}
float CircIn(float t) {
    return -static_cast<float>(std::sqrt(static_cast<double>(1 - t * t)) - 1);
}
float CircOut(float t) {
    const float u = t - 1;
    return std::sqrt(1 - u * u);
}
float BackIn(float t) {
    return t * t * (2.70158F * t - 1.70158F);
}
float BackOut(float t) {
    const float u = t - 1;
    return u * u * (2.70158F * u + 1.70158F) + 1;
}
float ElasticIn(float t) {
    return static_cast<float>(Swing(t - 1 - 0.075F, -TAU, 10 * (t - 1)));
}
float ElasticOut(float t) {
    return static_cast<float>(Swing(t - 0.075F, TAU, -10 * t) + 1);
}
float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}
float BounceOut(float t) {
    // Six-digit stand-ins for the fractions of 2.75, as the curve has always been drawn.
    constexpr float kFactor = 7.5625F;
    if (t < 0.363636F) return kFactor * t * t;
    if (t < 0.727273F) {
        const float u = t - 0.545455F;
        return kFactor * u * u + 0.75F;
    }
    if (t < 0.909091F) {
        const float u = t - 0.818182F;
        return kFactor * u * u + 0.9375F;
    }
    const float u = t - 0.954545F;
    return kFactor * u * u + 0.984375F;
}

float Interpolate(EaseType type, float t) {
    return Functions[static_cast<std::size_t>(type)](t);
}

float Interpolate(EaseType typeA, EaseType typeB, float t) {
    if (t < 0.5F) return Interpolate(typeA, 2 * t) * 0.5F;
    return Interpolate(typeB, 2 * t - 1) * 0.5F + 0.5F;
}

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    if (t < p) return Interpolate(typeA, t / p) * p;
    return Interpolate(typeB, (t - p) / (1 - p)) * (1 - p) + p;
}

namespace {

template <class Ease>
void Bake(Curve& curve, Ease ease, std::uint16_t keyCount) {
    const int count = keyCount > 2 ? keyCount : 2;
    std::vector<CurveKey> keys(count);
    for (int i = 0; i < count - 1; ++i) {
        const auto time = static_cast<float>(static_cast<double>(i) / (count - 1));
        keys[i] = {.Time = time, .Value = ease(time)};
    }
    keys.back() = {.Time = 1, .Value = ease(1)};
    curve = Curve(keys);
}

}  // namespace

void ToAnimationCurve(Curve& curve, EaseType type, std::uint16_t keyCount) {
    Bake(
        curve, [type](float t) { return Interpolate(type, t); }, keyCount);
}

void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount) {
    Bake(
        curve, [typeA, typeB](float t) { return Interpolate(typeA, typeB, t); }, keyCount);
}

void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount) {
    Bake(
        curve, [typeA, typeB, p](float t) { return Interpolate(typeA, typeB, t, p); }, keyCount);
}

}  // namespace Tallowick::Util::EaseUtil
