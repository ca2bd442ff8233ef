/*
 * Shows the notice's window and turns the first tap on one of its two buttons into a single
 * answer; every way out, a lack of texts included, goes through Close.
 */
#include "app/update_notify/update_notify_popup_view.h"

#include "app/update_notify/app_update_notify_popup_view.h"

namespace Tallowick::Core {
namespace {

const RegisterComponent<UpdateNotifyPopupView> kUpdateNotifyPopupView;

}  // namespace

void UpdateNotifyPopupView::Show(UpdateNotifyHelper::HideCallback callback) {
    onCloseCallback = std::move(callback);
    isOpen = true;
    if (!AppUpdateNotify::AppUpdateNotifyPopupView::FillTexts(*this)) {
        Close(UpdateNotifyHelper::EResult::NotNow);
        return;
    }
    SetActive(true);
}

void UpdateNotifyPopupView::OnButtonEvent(Ref<UI::Button> button) {
    if (!isOpen) return;
    if (button == BTN_Update) {
        Close(UpdateNotifyHelper::EResult::Update);
    } else if (button == BTN_NotNow) {
        Close(UpdateNotifyHelper::EResult::NotNow);
    }
}

void UpdateNotifyPopupView::Close(UpdateNotifyHelper::EResult result) {
    isOpen = false;
    SetActive(false);
    // Emptied before the call, so that a second Close answers nothing and a callback set during
    // the call is not lost.
    if (const UpdateNotifyHelper::HideCallback callback = std::exchange(onCloseCallback, {})) callback(result);
}

}  // namespace Tallowick::Core
