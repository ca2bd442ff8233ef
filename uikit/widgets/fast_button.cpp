#include "uikit/widgets/fast_button.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<FastButton> kFastButton;

/// Real seconds between two actions, so that a trembling finger does not act twice.
constexpr double kRepeatDelay = 0.5;

}  // namespace

void FastButton::OnPointerDown(const Platform::UI::Pointer& pointer) {
    Button::OnPointerDown(pointer);
    const double now = Time::Real();
    if (now - sec < kRepeatDelay) return;
    sec = now;
    Click();
}

}  // namespace Tallowick::UI
