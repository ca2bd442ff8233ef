#pragma once

#include "foundation/common.h"
#include "platform/ui/button.h"

namespace Tallowick::UIv2 {

/// Opens a web address in the browser when its button is tapped.
class SimpleOpenURLBtn : public Component {
public:
    void Describe(Fields& fields) override { fields("_url", _url)("_button", _button); }
    void OnCreate() override;

    /// Only for its own button, and only with an address.
    void OnClickButton_OpenUrlEvent(const Ref<UI::Button>& button) const;

private:
    std::string _url;
    Ref<UI::Button> _button;
};

}  // namespace Tallowick::UIv2
