/*
 * Converts rotations between angles, directions and quaternions, parses colours and boxes a
 * transformed box. `FromEuler` and `ToEuler` must agree on one order of turns, or angles would not
 * survive the round trip. `RotateTowards` builds on `AngleBetween` and `Slerp`, which both take
 * the shorter way between two rotations.
 */
#include "platform/base/maths.h"

#include <charconv>

namespace Platform {

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, heading and roll are the same turn; the heading takes all of it.
    Vec3 angles =
        glm::degrees(level > 1e-4f ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y))
                                   : Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    // Adding 360 to a tiny negative angle would round to 360 itself, outside the range, so
    // -0.00001 becomes 0 while -90 becomes 270.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(angles[i], 0.0f);
    return angles;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up`, any side will do.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negation are the same rotation; `abs` treats them so and keeps the
    // result within 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With a limit of 0 or more, equal rotations return `to` before the division by their zero
    // angle. At 90 degrees apart, a limit of 30 gives a fraction of 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 255) / 255);
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 size = bounds.Size();
    // Absolute values stop opposite components from cancelling: a unit cube turned 45 degrees
    // about y becomes about 1.41 wide in x and z.
    const Vec4 reach = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Bounds::Around(matrix * Vec4(bounds.Center(), 1), reach);
}

}  // namespace Platform
