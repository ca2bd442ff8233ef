/*
 * Decides whether a control may act and how it looks while pressed, released or switched off.
 */
#include "platform/ui/control.h"

#include "platform/scene/shorthands.h"
#include "platform/ui/canvas_group.h"

namespace Platform::UI {
namespace {

constexpr Control::Look kPressedLook{0.88f, 0.94f};
constexpr Control::Look kDullLook{0.68f, 1};
/// Long enough for the quickest tap to show.
constexpr float kReboundSeconds = 0.12f;

}  // namespace

bool Control::IsUsable() const {
    if (!Interactable || !IsRunning()) return false;
    for (Ref<RectTransform> rect = GetRect(); rect; rect = rect->Parent()) {
        // The walk starts at the control's own rectangle, so a group beside it counts as well as
        // those above. Disabled groups are passed over.
        if (const CanvasGroup* group = IfEnabled(rect->Beside().Group); group && !group->Interactable) return false;
    }
    return true;
}

Control::Look Control::CurrentLook() const {
    if (!Feedback) return {};
    if (!Interactable) return kDullLook;
    // Runs from 0 at release to 1 after 0.12 seconds. Halfway, at 0.06, brightness is 0.94 and
    // scale 0.97.
    const float rebound = isPressed ? 0 : static_cast<float>(Time::Unscaled() - releaseTime) / kReboundSeconds;
    return {Lerp(kPressedLook.Brightness, 1.f, rebound), Lerp(kPressedLook.Scale, 1.f, rebound)};
}

void Control::SetPressed(bool pressed) {
    if (isPressed && !pressed) releaseTime = Time::Unscaled();
    isPressed = pressed;
}

}  // namespace Platform::UI
