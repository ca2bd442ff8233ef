/*
 * Computes a heading from the horizontal offset between two points, and copies anchor and pivot
 * presets from the header's tables into a rectangle. The overloads that take a Transform reduce it
 * to its position, so the angle is worked out in one place.
 */
#include "foundation/extensions/transform_extensions.h"

namespace Tallowick::Util::TransformExtensions {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

template <class Table, class Enum>
const auto& Entry(const Table& table, Enum type) {
    // A negative value turns into a huge unsigned index, so the single comparison below rejects
    // both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    if (index >= table.size()) throw Error("No preset {} among {}", static_cast<int>(type), table.size());
    return table[index];
}

}  // namespace

float LookAngle_OnlyYAxis(const Transform& tf, const Vec3& lookTarget) {
    const Vec3 position = tf.Position();
    // With x as the first argument, zero lies along +z: an offset of (1, 0, 0) gives 90 and (0, 0,
    // -1) gives 180. A target straight above or below gives 0.
    return std::atan2(lookTarget.x - position.x, lookTarget.z - position.z) * kDegreesPerRadian;
}

float LookAngle_OnlyYAxis(const Transform& tf, const Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void LookAt_OnlyYAxis(Transform& tf, const Vec3& lookTarget) {
    // The whole rotation is replaced, so any earlier tilt is lost.
    tf.SetRotation(FromEuler({0, LookAngle_OnlyYAxis(tf, lookTarget), 0}));
}

void LookAt_OnlyYAxis(Transform& tf, const Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

void SetFullStretch(UI::RectTransform& src) {
    src.Cover({Vec2(0), Vec2(1)});
}

void SetAnchor(UI::RectTransform& src, AnchorType type) {
    src.SetAnchors(Entry(AnchorJob, type));
}

void SetAnchor(UI::RectTransform& src, const Vec4& rect) {
    src.SetAnchors({{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}});
}

void SetPivot(UI::RectTransform& src, PivotType type) {
    src.SetPivot(Entry(PivotJob, type));
}

}  // namespace Tallowick::Util::TransformExtensions
