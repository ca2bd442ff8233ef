/*
 * Switches toggles on and off and keeps a group's selection in step with them, through SetOn and
 * then Apply.
 */
#include "platform/ui/toggle.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Toggle> kToggle;
const RegisterComponent<ToggleGroup> kToggleGroup;

}  // namespace

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("IsOn", isOn)("Mark", Mark)("Group", Group);
}

void Toggle::OnPointerClick(const Pointer&) {
    const bool mustStayOn = isOn && Group && !Group->AllowNone;
    if (IsUsable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    Apply();
    Changed.Raise(on);
}

void Toggle::Apply() {
    if (Mark) Mark->SetActive(isOn);
    if (!Group || isOn == (Group->selected == Ref(this))) return;
    // The selection moves on before the old toggle is switched off. Its own Apply then finds it
    // both off and unselected and returns, leaving the new selection alone.
    const Ref<Toggle> before = std::exchange(Group->selected, isOn ? this : nullptr);
    if (isOn && before) before->SetOn(false);
}

}  // namespace Platform::UI
