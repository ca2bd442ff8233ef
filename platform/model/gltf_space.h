#pragma once

#include <array>

#include "platform/model/model_data.h"

/// glTF is right-handed and its colours are linear. Mirroring x leaves up and front where they are, and undoes itself,
/// so reading and writing share these.
namespace Platform::Gltf {

inline constexpr const char* kUnlitExtension = "KHR_materials_unlit";
/// The names of the animated values, in the order of `TrackProperty`.
inline constexpr std::array<std::string_view, 3> kTrackPaths{"translation", "rotation", "scale"};

inline Vec3 Mirrored(const Vec3& vector) {
    return {-vector.x, vector.y, vector.z};
}

inline Quat Mirrored(const Quat& rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

inline Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

inline Vec4 Mirrored(const Vec4& key, TrackProperty property) {
    if (property == TrackProperty::Position) return key * Vec4(-1, 1, 1, 1);
    return property == TrackProperty::Rotation ? key * Vec4(1, -1, -1, 1) : key;
}

/// A mirror turns triangles inside out; this turns them back.
inline void ReverseWinding(std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

inline Vec4 ToLinear(Vec4 color) {
    for (int i = 0; i < 3; ++i)
        color[i] = color[i] <= 0.04045f ? color[i] / 12.92f : std::pow((color[i] + 0.055f) / 1.055f, 2.4f);
    return color;
}

inline Vec4 ToSrgb(Vec4 color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
        color[i] = color[i] <= 0.0031308f ? color[i] * 12.92f : 1.055f * std::pow(color[i], 1 / 2.4f) - 0.055f;
    return color;
}

}  // namespace Platform::Gltf
