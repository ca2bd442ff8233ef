/*
 * Turns ratios, presets and native sizes into rectangle sizes and mask insets. The header's
 * native-size templates chain three steps from here: GetNativeSize reads the picture, CalcMinSize
 * or CalcMaxSize fits that value in place, and SetSize writes it to the rectangle. Mask functions
 * work out the hidden width and height from the mask's current rectangle and split them between
 * opposite edges, so the insets must be set again after the mask is resized.
 */
#include "foundation/extensions/ui_behaviour_extensions.h"

#include <cmath>

namespace Tallowick::Util::UIBehaviourExtensions {
namespace {

template <class Table, class Enum>
const auto& Entry(const Table& table, Enum type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= table.size()) throw Error("No preset {} among {}", static_cast<int>(type), table.size());
    return table[index];
}

/// What is hidden of a side, from 1 for a ratio of 0 or below to 0 for a ratio of 1 or above.
float Hidden(float ratio) {
    return 1 - std::clamp(ratio, 0.0f, 1.0f);
}

Vec2 MaskSize(UI::RectMask& src) {
    return UI::RectTransform::Of(src.Object()).LocalRect().Size();
}

UI::Insets Scaled(UI::Insets insets, Vec2 scale) {
    insets.Left *= scale.x;
    insets.Top *= scale.x;
    insets.Bottom *= scale.y;
    insets.Right *= scale.y;
    return insets;
}

UI::Insets FillInsets(UI::RectMask& src, FillOrigin type, float ratio) {
    // The shares are ordered left, bottom, right, top, unlike the insets below. For LeftTop at a
    // ratio of 0.25 on a 200 by 100 mask, 150 by 75 is hidden, all of it as Right 150 and Bottom
    // 75, which leaves 50 by 25 in the top left corner.
    const Vec4 shares = Entry(Mask2DJob, type);
    const Vec2 hidden = Hidden(ratio) * MaskSize(src);
    return {.Left = shares[0] * hidden.x,
            .Top = shares[3] * hidden.y,
            .Right = shares[2] * hidden.x,
            .Bottom = shares[1] * hidden.y};
}

/// Replaces the chosen sides of the size delta by `sizes`.
void TakeSizes(UI::Graphic& src, bool horizontal, bool vertical, Vec2 sizes) {
    UI::RectTransform& rect = src.GetRect();
    // The present size delta is read first so that a side not chosen is written back unchanged.
    Vec2 size = rect.SizeDelta();
    if (horizontal) size.x = sizes.x;
    if (vertical) size.y = sizes.y;
    rect.SetSizeDelta(size);
}

const UI::LayoutItem& ItemBeside(const UI::Graphic& src) {
    const Ref<UI::LayoutItem> item = src.GetComponent<UI::LayoutItem>();
    // Thrown even when the caller chose neither side, since the item is looked up before the flags
    // are used.
    if (!item) throw Error("{} has no layout item", src.Object().Path());
    return *item;
}

}  // namespace

void ClearAsset(UI::Text* src, bool fontOnly) {
    if (!src) return;
    src->SetFont({});
    if (!fontOnly) src->SetMaterial({});
}

void ClearAsset(UI::Image* src, bool /*spriteOnly*/) {
    if (!src) return;
    src->SetSprite({});
    src->SetOverrideSprite({});
}

void ClearAsset(UI::RawImage* src, bool /*textureOnly*/) {
    if (src) src->SetTexture({});
}

bool GetNativeSize(const UI::Image& src, Vec2& result) {
    // Written even when no sprite is shown, so callers must go by the returned flag and not by the
    // size.
    result = src.NativeSize();
    return static_cast<bool>(src.ShownSprite());
}

bool GetNativeSize(const UI::RawImage& src, Vec2& result) {
    result = Vec2(0);
    if (!src.GetTexture()) return false;
    // A flipped part of the texture is as large as the unflipped one.
    const Vec2 pixels = glm::abs(src.UvRect().Size()) * Vec2(src.GetTexture()->Size());
    result = {std::nearbyint(pixels.x), std::nearbyint(pixels.y)};
    return true;
}

void CalcMinSize(Vec2 min, Vec2& value) {
    // A negative limit becomes 0, which means no limit on that side.
    min = glm::max(min, Vec2(0));
    const Vec2 native = value;
    // There is no shape to keep here, and returning early also avoids dividing by zero below.
    if (native.x <= 0 || native.y <= 0) {
        value = min;
        return;
    }
    const bool limitsX = min.x > 0, limitsY = min.y > 0;
    // Past this line at least one limited side is too short, so the factor chosen below is above
    // 1.
    if ((!limitsX && !limitsY) || (native.x >= min.x && native.y >= min.y)) return;
    if (!limitsY) {
        value = native * (min.x / native.x);
    } else if (!limitsX) {
        value = native * (min.y / native.y);
    } else {
        const float aspect = native.x / native.y, boxAspect = min.x / min.y;
        if (aspect == boxAspect) {
            value = min;
        } else {
            // The side that needs the larger factor decides, so the other may overshoot. 100 by 50
            // with a minimum of 200 by 200 grows by 4, to 400 by 200.
            value = aspect > boxAspect ? native * (min.y / native.y) : native * (min.x / native.x);
        }
    }
}

void CalcMaxSize(Vec2 max, Vec2& value) {
    const Vec2 native = value;
    // Unlike in CalcMinSize, a limit of 0 does not mean unlimited here.
    if (max.x <= 0 || max.y <= 0 || native.x <= 0 || native.y <= 0) {
        value = Vec2(0);
        return;
    }
    if (native.x <= max.x && native.y <= max.y) return;
    const float aspect = native.x / native.y, boxAspect = max.x / max.y;
    if (aspect == boxAspect) {
        value = max;
    } else {
        // The side that needs the smaller factor decides, so both fit. 400 by 100 within 200 by
        // 200 is halved to 200 by 100.
        value = aspect > boxAspect ? native * (max.x / native.x) : native * (max.y / native.y);
    }
}

void SetSize(UI::Graphic& src, Vec2 size, bool sDirty) {
    UI::RectTransform& rect = src.GetRect();
    const Vec2 corner = rect.Anchors().Min;
    // With both anchors on one point the parent's size adds nothing, so the size delta set next is
    // the full size.
    rect.SetAnchors({corner, corner});
    rect.SetSizeDelta(size);
    if (!sDirty) return;
    rect.InvalidateLayout();
    src.InvalidateMesh();
}

void SetUV(UI::RawImage& src, UVType type) {
    src.SetUvRect(Entry(UVJob, type));
}

void SetFill(UI::RectMask& src, FillOrigin type, float ratio) {
    src.Padding = FillInsets(src, type, ratio);
}

void SetFill(UI::RectMask& src, FillOrigin type, float ratio, Vec2 scale) {
    src.Padding = Scaled(FillInsets(src, type, ratio), scale);
}

UI::Insets GetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio) {
    // Held to 0..1 so that neither inset of a pair turns negative. Each pair adds up to the hidden
    // length: pivot (0, 0) and ratio (0.5, 1) on a 200 by 100 mask give Right 100 and 0 elsewhere.
    pivot = glm::clamp(pivot, Vec2(0), Vec2(1));
    const Vec2 hidden = Vec2(Hidden(ratio.x), Hidden(ratio.y)) * MaskSize(src);
    return {.Left = pivot.x * hidden.x,
            .Top = (1 - pivot.y) * hidden.y,
            .Right = (1 - pivot.x) * hidden.x,
            .Bottom = pivot.y * hidden.y};
}

void SetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio) {
    src.Padding = GetPadding(src, pivot, ratio);
}

void SetPadding(UI::RectMask& src, Vec2 pivot, Vec2 ratio, Vec2 scale) {
    src.Padding = Scaled(GetPadding(src, pivot, ratio), scale);
}

void SetMinSize(UI::Graphic& src, bool horizontal, bool vertical) {
    TakeSizes(src, horizontal, vertical, ItemBeside(src).MinSize);
}

void SetPreferredSize(UI::Graphic& src, bool horizontal, bool vertical) {
    TakeSizes(src, horizontal, vertical, ItemBeside(src).PreferredSize);
}

void SetFlexibleSize(UI::Graphic& src, bool horizontal, bool vertical) {
    // One number fills both components, so choosing both sides gives them the same value.
    TakeSizes(src, horizontal, vertical, Vec2(ItemBeside(src).Flex));
}

}  // namespace Tallowick::Util::UIBehaviourExtensions
