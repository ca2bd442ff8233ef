/*
 * Compares the world rectangles of an element and its viewport late in the frame, and tells the
 * derived class only when the answer differs from the last one. The derived class supplies both
 * rectangles and the reaction.
 */
#include "uikit/particles/ui_culler.h"

namespace Tallowick::UI::Culling {
namespace {

const RegisterComponent<UICullerToggle> kUICullerToggle;

}  // namespace

namespace UICullingHelper {

Rect GetWorldRect(Platform::UI::RectTransform& rectangle) {
    // Corners 0 and 2 lie opposite each other. If turning puts 2 left of or below 0, the size is
    // negative and CalculateVisibility answers false.
    const std::array<Vec3, 4> corners = rectangle.WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

bool CalculateVisibility(Platform::UI::RectTransform* element, Platform::UI::RectTransform* viewport) {
    if (!element || !viewport) return false;
    const Rect shown = GetWorldRect(*element), view = GetWorldRect(*viewport);
    const Vec2 shownSize = shown.Size(), viewSize = view.Size();
    if (shownSize.x <= 0 || shownSize.y <= 0 || viewSize.x <= 0 || viewSize.y <= 0) return false;
    return shown.Min.x < view.Max.x && shown.Max.x > view.Min.x && shown.Min.y < view.Max.y && shown.Max.y > view.Min.y;
}

}  // namespace UICullingHelper

void UICuller::OnLateUpdate() {
    const bool isVisible = UICullingHelper::CalculateVisibility(RTF(), Viewport());
    if (isVisible != _isVisible) {
        // Stored before the call, so IsVisible() already gives the new state inside
        // OnChangeVisible.
        _isVisible = isVisible;
        OnChangeVisible(isVisible);
    }
    OnAfterCulling();
}

}  // namespace Tallowick::UI::Culling
