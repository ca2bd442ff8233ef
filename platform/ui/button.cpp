#include "platform/ui/button.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Button> kButton;

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("OnClick", OnClick);
}

void Button::OnPointerClick(const Pointer&) {
    if (IsUsable()) Click();
}

void Button::Click() {
    // A copy, because a call may rewire the button.
    for (const MethodCall& call : std::vector(OnClick)) Guarded(call);
    Clicked.Raise();
}

}  // namespace Platform::UI
