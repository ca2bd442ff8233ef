#pragma once

#include <functional>

#include "foundation/common.h"
#include "platform/ui/rect_transform.h"

namespace Tallowick::UI::Culling {

/// Whether an interface element overlaps a viewport, as a long list asks before it draws a row.
namespace UICullingHelper {

/// The upright rectangle of the element's world corners.
Rect GetWorldRect(Platform::UI::RectTransform& rectangle);
/// False when either is missing or has no area; touching edges do not overlap.
bool CalculateVisibility(Platform::UI::RectTransform* element, Platform::UI::RectTransform* viewport);
inline void CheckVisibility(Platform::UI::RectTransform* element, Platform::UI::RectTransform* viewport,
                            const std::function<void(bool)>& callback) {
    callback(CalculateVisibility(element, viewport));
}

}  // namespace UICullingHelper

/// Base of the components that act when their element comes into a viewport or leaves it. It reports nothing until
/// the element is first in view.
class UICuller : public Platform::UI::Element {
public:
    void OnLateUpdate() override;

protected:
    virtual Platform::UI::RectTransform* RTF() = 0;
    virtual Platform::UI::RectTransform* Viewport() = 0;
    virtual void OnChangeVisible(bool isVisible) = 0;
    /// After each check.
    virtual void OnAfterCulling() {}

    bool IsVisible() const { return _isVisible; }

private:
    bool _isVisible = false;
};

/// Shows an object only while its element is in the viewport, as the rows of a long list do.
class UICullerToggle : public UICuller {
public:
    void Describe(Fields& fields) override { fields("_viewport", _viewport)("_target", _target); }
    void OnCreate() override {
        if (_target) _target->SetActive(false);
    }

protected:
    Platform::UI::RectTransform* RTF() override { return &GetRect(); }
    Platform::UI::RectTransform* Viewport() override { return _viewport.Get(); }
    void OnChangeVisible(bool isVisible) override {
        if (_target) _target->SetActive(isVisible);
    }

private:
    Ref<Platform::UI::RectTransform> _viewport;
    Ref<SceneObject> _target;  ///< Shown while in view; it must not be the element itself.
};

}  // namespace Tallowick::UI::Culling
