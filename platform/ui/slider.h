#pragma once

#include "platform/ui/control.h"

namespace Platform::UI {

/// A value in a range, dragged from left to right. When it is not interactable it is a gauge, and lets touches by.
class Slider : public Control, public IDragHandler {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    Ref<RectTransform> Fill;    ///< Spans that part of its parent; a filled image is filled that far instead.
    Ref<RectTransform> Handle;  ///< Travels across its parent.
    Event<float> Changed;

    Slider() { Feedback = false; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { MoveTo(pointer.Position); }
    bool TakesTouches() const override { return Interactable; }

    float Value() const { return value; }
    /// Keeps it inside the range.
    void SetValue(float newValue);
    /// From 0 at `Min` to 1 at `Max`.
    float Fraction() const { return InverseLerp(Min, Max, value); }

private:
    float Allowed(float wanted) const;
    void MoveTo(Vec2 screenPoint);
    void Show();

    float value = 0;
};

}  // namespace Platform::UI
