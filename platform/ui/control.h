#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

/// Base of everything that is worked by touch. Its whole rectangle takes touches, with or without a graphic.
class Control : public Element, public IPressHandler {
public:
    /// How the control and all below it are drawn for now. Transforms and hit tests know nothing of it.
    struct Look {
        float Brightness = 1;
        float Scale = 1;
    };

    bool Interactable = true;  ///< When false it does nothing, but still stops touches.
    bool Feedback = true;      ///< It dips while pressed, and is dull while not interactable.

    void Describe(Fields& fields) override { fields("Interactable", Interactable)("Feedback", Feedback); }
    void OnDisable() override { isPressed = false; }
    void OnPointerDown(const Pointer&) override { SetPressed(IsUsable()); }
    void OnPointerUp(const Pointer&) override { SetPressed(false); }

    /// Running and interactable, and in no group that says otherwise.
    bool IsUsable() const;
    bool IsPressed() const { return isPressed; }
    virtual bool TakesTouches() const { return true; }
    Look CurrentLook() const;

private:
    void SetPressed(bool pressed);

    bool isPressed = false;
    double releaseTime = -1;  ///< Unscaled seconds.
};

}  // namespace Platform::UI
