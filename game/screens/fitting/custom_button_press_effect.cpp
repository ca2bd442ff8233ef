/*
 * Scales a button up when it is pressed and back when the touch ends, which OnUpdate finds by
 * looking at the input each frame. Both directions share one routine handle, so a new animation
 * replaces the one under way.
 */
#include "game/screens/fitting/custom_button_press_effect.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CustomButtonPressEffect> kCustomButtonPressEffect;

}  // namespace

void CustomButtonPressEffect::Describe(Fields& fields) {
    fields("scaleFactor", scaleFactor)("animationDuration", animationDuration);
}

void CustomButtonPressEffect::OnPointerDown(const UI::Pointer&) {
    if (isPressed) return;
    isPressed = true;
    ScaleTowards(originalScale * scaleFactor);
}

void CustomButtonPressEffect::OnUpdate() {
    if (!isPressed || IsTouchHeld()) return;
    isPressed = false;
    ScaleTowards(originalScale);
}

void CustomButtonPressEffect::OnDisable() {
    // The routine ends with the object; what it leaves half-grown goes back to the scene's scale.
    if (!isAnimating) return;
    scaleRoutine.Stop();
    // A stopped routine does not reach its own last line, so the flag is lowered here.
    isAnimating = false;
    GetTransform().SetLocalScale(originalScale);
}

bool CustomButtonPressEffect::IsTouchHeld() {
    const std::span<const Touch> touches = CurrentInput().Touches();
    return !touches.empty() && touches.front().Phase != TouchPhase::Ended;
}

void CustomButtonPressEffect::ScaleTowards(const Vec3& target) {
    scaleRoutine.Stop();
    scaleRoutine = StartRoutine(ScaleTo(target));
}

Routine CustomButtonPressEffect::ScaleTo(Vec3 target) {
    isAnimating = true;
    // Starting from the present scale avoids a jump: a release halfway to 1.1 shrinks from about
    // 1.05.
    const Vec3 from = GetTransform().LocalScale();
    for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::Delta()) {
        GetTransform().SetLocalScale(Lerp(from, target, Clamp01(elapsed / animationDuration)));
        co_await NextFrame();
    }
    // The loop's last step falls short of the target.
    GetTransform().SetLocalScale(target);
    isAnimating = false;
}

}  // namespace Tarnmoor
