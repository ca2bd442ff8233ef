/*
 * Turns a finger's offset from a movable middle into two input axes. A press sets the middle, a
 * drag steers, and lifting the finger or disabling the stick brings the axes back to zero.
 */
#include "platform/ui/joystick.h"

#include "platform/scene/shorthands.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Joystick> kJoystick;

}  // namespace

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Base", Base)("Knob", Knob)("Reach", Reach)("DeadZone", DeadZone);
}

void Joystick::OnDisable() {
    Control::OnDisable();
    Release();
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!IsPressed()) return;
    middle = GetRect().ToLocal(pointer.Position);
    if (Base) Base->SetActive(true);
    Steer(Vec2(0));
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    Release();
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (!IsPressed()) return;
    const Vec2 finger = GetRect().ToLocal(pointer.Position);
    // The middle follows to stay within reach: with 110, a finger 150 to the right pulls it 40
    // along, and the axis stays at 1.
    middle = MoveTowards(finger, middle, Reach);
    Steer(finger - middle);
}

void Joystick::Steer(Vec2 offset) {
    if (Base) Base->GetTransform().SetLocalPosition(Vec3(middle, 0));
    if (Knob) Knob->SetAnchoredPosition(offset);
    // Inside the dead zone, 11 units by default, both axes are 0.
    const Vec2 axes = glm::length(offset) > Reach * DeadZone ? offset / Reach : Vec2(0);
    CurrentInput().SetAxis(kHorizontalAxis, axes.x);
    CurrentInput().SetAxis(kVerticalAxis, axes.y);
}

void Joystick::Release() {
    Steer(Vec2(0));
    if (Base) Base->SetActive(false);
}

}  // namespace Platform::UI
