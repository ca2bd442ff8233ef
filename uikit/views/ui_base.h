#pragma once

#include "foundation/common.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Tallowick::UIv2 {

/// Marks a view that can be mounted.
class IAssignable {
protected:
    ~IAssignable() = default;
};

/// Hears of the taps on a view's own buttons and toggles, each with the control that was tapped.
class IClickEventable {
public:
    virtual void OnButtonEvent(Ref<UI::Button> button) = 0;
    virtual void OnToggleEvent(Ref<UI::Toggle> toggle) = 0;

protected:
    ~IClickEventable() = default;
};

/// Base of the framework's views. Every button and toggle below it, and below no nearer view, reports to it; a view
/// tells them apart by comparing the control with its own widget fields.
class UIBase : public Component, public IAssignable, public IClickEventable {
public:
    void OnCreate() override;
    void OnButtonEvent(Ref<UI::Button> /*button*/) override {}
    void OnToggleEvent(Ref<UI::Toggle> /*toggle*/) override {}
};

/// Holds the one view that is mounted.
namespace AssignHelper {

/// False, after an error line, for no view; the view mounted before then stays.
bool MountUI(Ref<IClickEventable> script);
/// Only the mounted view itself unmounts.
void UnmountUI(const Ref<IClickEventable>& script);
/// Empty once the view is destroyed.
Ref<IClickEventable> MountedUI();

}  // namespace AssignHelper

}  // namespace Tallowick::UIv2
