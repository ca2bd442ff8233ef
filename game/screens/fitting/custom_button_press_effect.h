#pragma once

#include "game/core/common.h"
#include "platform/ui/pointer.h"

namespace Tarnmoor {

/// Grows a button a little while a finger holds it, and shrinks it back when the finger lets go.
class CustomButtonPressEffect : public Component, public UI::IPressHandler {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { originalScale = GetTransform().LocalScale(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const UI::Pointer&) override;

    bool IsPressed() const { return isPressed; }
    bool IsAnimating() const { return isAnimating; }

private:
    /// Whether the screen is still touched; a mouse button that is not a touch does not count.
    static bool IsTouchHeld();
    void ScaleTowards(const Vec3& target);
    Routine ScaleTo(Vec3 target);

    float scaleFactor = 1.1f;
    float animationDuration = 0.1f;  ///< Seconds.
    Vec3 originalScale{1};           ///< As the scene placed it; every press aims at a multiple of it.
    bool isPressed = false;
    bool isAnimating = false;
    RoutineHandle scaleRoutine;
};

}  // namespace Tarnmoor
