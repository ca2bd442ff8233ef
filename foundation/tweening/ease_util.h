#pragma once

#include <array>
#include <cstdint>

#include "foundation/common.h"
#include "platform/base/curve.h"

/// The classic easing curves, which map the share of the way gone, 0 to 1, to an eased share. They overshoot where
/// their shape says so, and keep their published constants, so their ends may miss 0 and 1 by a hair.
///
///     const float eased = EaseUtil::Interpolate(EaseType::QuadIn, EaseType::BounceOut, t);
namespace Tallowick::Util {

enum class EaseType : std::int32_t {
    Linear,
    SineIn,
    SineOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    QuartIn,
    QuartOut,
    QuintIn,
    QuintOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    CircOut,
    BackIn,
    BackOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut,
};

namespace EaseUtil {

inline constexpr double PI_HALF = 1.5707963267948966;
inline constexpr double TAU = 6.283185307179586;

float Linear(float t);
float SineIn(float t);
float SineOut(float t);
float QuadIn(float t);
float QuadOut(float t);
float CubicIn(float t);
float CubicOut(float t);
float QuartIn(float t);
float QuartOut(float t);
float QuintIn(float t);
float QuintOut(float t);
float ExpoIn(float t);
float ExpoOut(float t);
float CircIn(float t);
float CircOut(float t);
float BackIn(float t);
float BackOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
float BounceIn(float t);
float BounceOut(float t);

/// The functions in the order of `EaseType`.
inline constexpr std::array<float (*)(float), 21> Functions = {
    Linear, SineIn,  SineOut, QuadIn,  QuadOut, CubicIn, CubicOut,  QuartIn,    QuartOut, QuintIn,   QuintOut,
    ExpoIn, ExpoOut, CircIn,  CircOut, BackIn,  BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut,
};

float Interpolate(EaseType type, float t);
/// `typeA` over the first half of the way and `typeB` over the second; the middle itself is `typeB`'s start.
float Interpolate(EaseType typeA, EaseType typeB, float t);
/// The same, joined at `p` in place of the middle.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

/// Replaces the keys of `curve` by `keyCount` samples of the ease (two at least), evenly spaced from 0 to 1.
void ToAnimationCurve(Curve& curve, EaseType type, std::uint16_t keyCount);
void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount);
void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount);

}  // namespace EaseUtil
}  // namespace Tallowick::Util
