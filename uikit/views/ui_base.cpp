/*
 * Routes the clicks and changes of a view's controls to its two handlers, and keeps a reference to
 * the mounted view. Subscribing happens once, in OnCreate, so a control added below the view later
 * does not report to it, and an override of OnCreate has to call this one.
 */
#include "uikit/views/ui_base.h"

namespace Tallowick::UIv2 {
namespace {

const RegisterComponent<UIBase> kUIBase;

struct Mounted {
    Ref<IClickEventable> _mountedScript;
};

/// Subscribes the view to each of its own controls of one kind.
template <class Control, class Event>
void ReportTo(UIBase& view, Event Control::*event, void (UIBase::*handler)(Ref<Control>)) {
    for (const Ref<Control>& control : view.Object().GetComponentsInChildren<Control>(Search::All)) {
        // The search also reaches controls inside nested views. Those belong to the nearer view,
        // and without this test a tap on them would be reported by both.
        if (control->template GetComponentInParent<UIBase>().Get() != &view) continue;
        (control.Get()->*event).Subscribe(&view, [&view, handler, control](auto&&...) { (view.*handler)(control); });
    }
}

}  // namespace

void UIBase::OnCreate() {
    ReportTo(*this, &UI::Button::Clicked, &UIBase::OnButtonEvent);
    ReportTo(*this, &UI::Toggle::Changed, &UIBase::OnToggleEvent);
}

namespace AssignHelper {

bool MountUI(Ref<IClickEventable> script) {
    if (!script) {
        Log::Error("[Tallowick.UIv2.AssignHelper.MountUI] UI 가 null 이거나 object 가 null 입니다.");
        return false;
    }
    Engine::Local<Mounted>()._mountedScript = script;
    return true;
}

void UnmountUI(const Ref<IClickEventable>& script) {
    Ref<IClickEventable>& mounted = Engine::Local<Mounted>()._mountedScript;
    // If B was mounted after A, a late unmount from A leaves B in place.
    if (mounted == script) mounted = nullptr;
}

Ref<IClickEventable> MountedUI() {
    return Engine::Local<Mounted>()._mountedScript;
}

}  // namespace AssignHelper

}  // namespace Tallowick::UIv2
