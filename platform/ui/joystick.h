#pragma once

#include "platform/ui/control.h"

namespace Platform::UI {

/// A stick that appears wherever a finger lands in its rectangle, and steers the axes "Horizontal" and "Vertical".
/// It belongs on the lowest canvas, where it gets every touch that nothing else stops.
class Joystick final : public Control, public IDragHandler {
public:
    Ref<RectTransform> Base;  ///< A child, shown under the finger while it is down.
    Ref<RectTransform> Knob;  ///< A child of the base.
    float Reach = 110;        ///< Units from the middle at which an axis is 1. A finger beyond it pulls the base along.
    float DeadZone = 0.1f;    ///< The part of the reach that does not steer.

    Joystick() { Feedback = false; }

    void Describe(Fields& fields) override;
    void OnEnable() override { Release(); }
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void Steer(Vec2 offset);
    void Release();

    Vec2 middle;  ///< In its own space.
};

}  // namespace Platform::UI
