#pragma once

#include <array>
#include <cstdint>

#include "foundation/common.h"
#include "platform/ui/rect_transform.h"

/// Turning objects toward a point about the vertical axis alone, and placing interface rectangles by named presets.
namespace Tallowick::Util::TransformExtensions {

// Anchor and pivot points, as fractions from the left and the bottom edge.
inline constexpr Vec2 ZeroHalf{0, 0.5f};
inline constexpr Vec2 HalfOne{0.5f, 1};
inline constexpr Vec2 Half{0.5f, 0.5f};
inline constexpr Vec2 HalfZero{0.5f, 0};
inline constexpr Vec2 OneHalf{1, 0.5f};

/// The anchors a rectangle holds on to its parent by: a corner, an edge's middle, or a stretch along an edge.
enum class AnchorType : std::int32_t {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch,
};

/// The point a rectangle turns and scales about.
enum class PivotType : std::int32_t {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
};

/// The minimum and the maximum anchor of each `AnchorType`, in its order.
inline constexpr std::array<Rect, 16> AnchorJob{{
    {{0, 1}, {0, 1}},
    {ZeroHalf, ZeroHalf},
    {{0, 0}, {0, 0}},
    {HalfOne, HalfOne},
    {Half, Half},
    {HalfZero, HalfZero},
    {{1, 1}, {1, 1}},
    {OneHalf, OneHalf},
    {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {HalfZero, HalfOne},
    {{1, 0}, {1, 1}},
    {{0, 1}, {1, 1}},
    {ZeroHalf, OneHalf},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

/// The pivot of each `PivotType`, in its order.
inline constexpr std::array<Vec2, 9> PivotJob{{
    {0, 1},
    ZeroHalf,
    {0, 0},
    HalfOne,
    Half,
    HalfZero,
    {1, 1},
    OneHalf,
    {1, 0},
}};

/// Degrees from +z toward +x that the object would face to look at the target, in [-180, 180]; height plays no part.
float LookAngle_OnlyYAxis(const Transform& tf, const Vec3& lookTarget);
float LookAngle_OnlyYAxis(const Transform& tf, const Transform& lookTarget);
/// Turns the object upright toward the target's horizontal direction.
void LookAt_OnlyYAxis(Transform& tf, const Vec3& lookTarget);
void LookAt_OnlyYAxis(Transform& tf, const Transform& lookTarget);

/// Makes the rectangle fill its parent exactly.
void SetFullStretch(UI::RectTransform& src);
/// Sets both anchors; the position, the size delta and the pivot stay.
void SetAnchor(UI::RectTransform& src, AnchorType type);
/// `rect` is x, y, width and height as fractions of the parent: the anchors run from (x, y) to (x + width, y + height).
void SetAnchor(UI::RectTransform& src, const Vec4& rect);
void SetPivot(UI::RectTransform& src, PivotType type);

}  // namespace Tallowick::Util::TransformExtensions
