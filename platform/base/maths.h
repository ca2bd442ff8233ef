#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed, with y up and z forward, in metres. Angles are degrees.
namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point a fraction `t` of the way from `a` to `b`. `t` may lie outside 0..1.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// The nearest integer; a tie goes to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The shortest turn from one angle to another, from -180 to 180.
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180, 360) - 180;
}

/// `from` moved straight towards `to` by at most `step`.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

template <class Vector>
float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The direction of `vector`, or zero when it is too short to have one.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// `vector` without its height.
constexpr Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation about z, then x, then y. A heading (y) of 90 faces +x, and a positive pitch (x) looks down.
Quat FromEuler(const Vec3& degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
/// The rotation that turns z to `forward` and keeps y as near to `up` as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
float AngleBetween(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Interpolates the short way round, at constant speed.
Quat Slerp(const Quat& a, const Quat& b, float t);

/// Interpolates the short way round; cheaper than `Slerp`, and as good over small angles.
inline Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

/// A colour in sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vec4 ToVec4() const { return {R, G, B, A}; }

    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle or box between two corners. Its edges count as inside.
template <class Vector>
struct Extent {
    Vector Min{0}, Max{0};

    static Extent Around(const Vector& center, const Vector& size) {
        return {center - size / 2.f, center + size / 2.f};
    }

    Vector Size() const { return Max - Min; }
    Vector Center() const { return (Min + Max) / 2.f; }
    bool Contains(const Vector& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Extent& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }
    /// Wider by `margin` on every side.
    Extent Grown(float margin) const { return {Min - margin, Max + margin}; }
    Extent Including(const Vector& point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    bool operator==(const Extent&) const = default;
};

using Rect = Extent<Vec2>;
using Bounds = Extent<Vec3>;

/// The upright box around `bounds` after it was moved by `matrix`.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace Platform
