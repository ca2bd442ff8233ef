#pragma once

#include "app/update_notify/app_update_notify_popup_view_base.h"
#include "app/update_notify/update_notify_helper.h"

namespace Tallowick::Core {

/// The framework's own view of the update notice, which the shipped settings name: the update popup's layout and
/// texts, answering in the terms of `UpdateNotifyHelper`.
class UpdateNotifyPopupView : public AppUpdateNotify::AppUpdateNotifyPopupView_Base, public IUpdateNotifyPopupView {
public:
    /// A view without a place for its texts closes at once, as if the player had said not now.
    void Show(UpdateNotifyHelper::HideCallback onCloseCallback) override;
    void Hide() override { Close(UpdateNotifyHelper::EResult::NotNow); }
    void OnButtonEvent(Ref<UI::Button> button) override;

private:
    void Close(UpdateNotifyHelper::EResult result);

    UpdateNotifyHelper::HideCallback onCloseCallback;
    bool isOpen = false;  ///< A tap that comes after the answer answers nothing.
};

}  // namespace Tallowick::Core
