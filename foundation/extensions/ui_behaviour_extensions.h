#pragma once

#include <array>
#include <cstdint>

#include "foundation/common.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"

/// Sizing interface images to their own size within a box, clearing what they show, flipping a raw image, revealing
/// part of a rectangle mask, and taking a layout item's sizes into the rectangle.
namespace Tallowick::Util::UIBehaviourExtensions {

/// Which way a raw image's texture is turned.
enum class UVType : std::int32_t { Normal, FlipX, FlipY, FlipXY };

// The parts of the texture that each `UVType` shows; a corner past the other flips it.
inline constexpr Rect UVNormal{{0, 0}, {1, 1}};
inline constexpr Rect UVFlipX{{1, 0}, {0, 1}};
inline constexpr Rect UVFlipY{{0, 1}, {1, 0}};
inline constexpr Rect UVFlipXY{{1, 1}, {0, 0}};
inline constexpr std::array<Rect, 4> UVJob{UVNormal, UVFlipX, UVFlipY, UVFlipXY};

/// Where the visible part of a rectangle mask stays as it shrinks.
enum class FillOrigin : std::int32_t {
    Left,
    Top,
    Right,
    Bottom,
    Horizontal,
    Vertical,
    Center,
    LeftTop,
    LeftCenter,
    LeftBottom,
    CenterTop,
    CenterBottom,
    RightTop,
    RightCenter,
    RightBottom,
};

/// For each `FillOrigin`, the shares of the hidden width (left and right) and height (bottom and top) that each edge
/// takes in: left, bottom, right, top.
inline constexpr std::array<Vec4, 15> Mask2DJob{{
    {0, 0, 1, 0},
    {0, 1, 0, 0},
    {1, 0, 0, 0},
    {0, 0, 0, 1},
    {0.5f, 0, 0.5f, 0},
    {0, 0.5f, 0, 0.5f},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {0, 1, 1, 0},
    {0, 0.5f, 1, 0.5f},
    {0, 0, 1, 1},
    {0.5f, 1, 0.5f, 0},
    {0.5f, 0, 0.5f, 1},
    {1, 1, 0, 0},
    {1, 0.5f, 0, 0.5f},
    {1, 0, 0, 1},
}};

// Each clears what it shows, and unless told to clear that only, its material too. A missing graphic is left alone.
// Interface images draw without a material, so theirs clear the same either way.
void ClearAsset(UI::Text* src, bool fontOnly = false);
void ClearAsset(UI::Image* src, bool spriteOnly = false);
void ClearAsset(UI::RawImage* src, bool textureOnly = false);

/// The size it has of its own, and whether it has one: the shown sprite's pixels over the image's pixels per unit,
/// or the part of the texture shown, in whole pixels rounded half to even.
bool GetNativeSize(const UI::Image& src, Vec2& result);
bool GetNativeSize(const UI::RawImage& src, Vec2& result);

/// Enlarges `value` evenly, as little as it takes to reach `min` on each side where that is above 0.
void CalcMinSize(Vec2 min, Vec2& value);
/// Shrinks `value` evenly, as little as it takes to fit in `max`; (0, 0) when a side of either is 0 or less.
void CalcMaxSize(Vec2 max, Vec2& value);

/// Gives the graphic's rectangle exactly `size`, about its minimum anchor; with `sDirty`, has it laid out and built
/// again.
void SetSize(UI::Graphic& src, Vec2 size, bool sDirty);

template <class Picture>
concept NativelySized = std::same_as<Picture, UI::Image> || std::same_as<Picture, UI::RawImage>;

/// Its native size, fitted to `size` by `fit` (`CalcMinSize` or `CalcMaxSize`); without a native size nothing changes.
template <NativelySized Picture>
void SetNativeSizeBy(Picture& src, Vec2 size, void (*fit)(Vec2, Vec2&)) {
    Vec2 native;
    if (!GetNativeSize(src, native)) return;
    fit(size, native);
    SetSize(src, native, true);
}
/// Its native size grown to `size`.
template <NativelySized Picture>
void SetNativeOrMinSize(Picture& src, Vec2 size) {
    SetNativeSizeBy(src, size, &CalcMinSize);
}
/// Its native size shrunk into `size`.
template <NativelySized Picture>
void SetNativeOrMaxSize(Picture& src, Vec2 size) {
    SetNativeSizeBy(src, size, &CalcMaxSize);
}

void SetUV(UI::RawImage& src, UVType type);

/// Shows `ratio` (0 to 1) of the mask's rectangle, kept at `type`. With `scale`, the left and top insets are
/// multiplied by its x and the bottom and right ones by its y.
void SetFill(UI::RectMask& src, FillOrigin type, float ratio);
void SetFill(UI::RectMask& src, FillOrigin type, float ratio, Vec2 scale);

/// Insets that show `ratio` of the width and height, the visible part kept at `pivot`: (0, 0) keeps the bottom left.
UI::Insets GetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio);
void SetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio);
void SetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio, Vec2 scale);

// The width and the height of the rectangle's size delta replaced by those of the layout item beside the graphic.
// The flexible size is the item's one share, which its layout applies along its own axis.
void SetMinSize(UI::Graphic& src, bool horizontal, bool vertical);
void SetPreferredSize(UI::Graphic& src, bool horizontal, bool vertical);
void SetFlexibleSize(UI::Graphic& src, bool horizontal, bool vertical);

}  // namespace Tallowick::Util::UIBehaviourExtensions
