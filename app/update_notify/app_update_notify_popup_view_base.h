#pragma once

#include "platform/ui/text.h"
#include "uikit/views/ui_base.h"

namespace Tallowick::Core::AppUpdateNotify {

/// The controls of the update popup, by the kinds at the start of their names.
class AppUpdateNotifyPopupView_Base : public UIv2::UIBase {
public:
    void Describe(Fields& fields) override {
        fields("BTN_Update", BTN_Update)("BTN_NotNow", BTN_NotNow);
        fields("TXT_Title", TXT_Title)("TXT_Message", TXT_Message);
        fields("TXT_UpdateCaption", TXT_UpdateCaption)("TXT_NotNowCaption", TXT_NotNowCaption);
    }

    Ref<UI::Button> BTN_Update;
    Ref<UI::Button> BTN_NotNow;
    Ref<UI::Text> TXT_Title;
    Ref<UI::Text> TXT_Message;
    Ref<UI::Text> TXT_UpdateCaption;
    Ref<UI::Text> TXT_NotNowCaption;
};

}  // namespace Tallowick::Core::AppUpdateNotify
