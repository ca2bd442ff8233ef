/*
 * Connects a button's click to the platform's URL opener, with one check between them.
 */
#include "uikit/buttons/simple_open_url_btn.h"

#include "platform/services/phone_services.h"

namespace Tallowick::UIv2 {
namespace {

const RegisterComponent<SimpleOpenURLBtn> kSimpleOpenURLBtn;

}  // namespace

void SimpleOpenURLBtn::OnCreate() {
    if (_button) _button->Clicked.Subscribe(this, [this] { OnClickButton_OpenUrlEvent(_button); });
}

// The subscription passes the component's own button, so the comparison matters only to other
// callers.
void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(const Ref<UI::Button>& button) const {
    if (button && button == _button && !_url.empty()) UrlOpener::Current().Open(_url);
}

}  // namespace Tallowick::UIv2
