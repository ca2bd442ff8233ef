/*
 * Keeps one popup view for the whole app and lets one request at a time use it. `ShowPopup`
 * answers at once when it cannot show; otherwise the view's answer passes through the shared
 * `Status` to the caller.
 */
#include "app/update_notify/app_update_notify_manager.h"

#include "app/update_notify/app_update_notify_popup_view.h"
#include "foundation/asset_helpers.h"

namespace Tallowick::Core::AppUpdateNotify {

void AppUpdateNotifyManager::ShowPopup(HideCallback onHideCallback) {
    Status& state = State();
    if (state.isVisiblePopup) {
        if (onHideCallback) onHideCallback(EResult::AlreadyShowing);
        return;
    }
    if (!CreateViewIfNeeded()) {
        if (onHideCallback) onHideCallback(EResult::FailedToShow);
        return;
    }
    // Set before `Show`, which may answer `FailedToShow` before it returns; set afterwards, the
    // flag would stay up with no popup on screen.
    state.isVisiblePopup = true;
    state.onHideCallback = std::move(onHideCallback);
    state._view->Show([](EResult result) {
        Status& closed = State();
        const HideCallback callback = std::exchange(closed.onHideCallback, {});
        // The flag is still up during this call, so a `ShowPopup` made from inside the callback is
        // answered `AlreadyShowing`.
        if (callback) callback(result);
        closed.isVisiblePopup = false;
    });
}

bool AppUpdateNotifyManager::CreateViewIfNeeded() {
    Status& state = State();
    if (state._view) return true;
    state._view = ObjectUtil::LoadAndInstantiate<AppUpdateNotifyPopupView>(VIEW_PREFAB_PATH, nullptr);
    if (!state._view) return false;
    state._view->Object().KeepAcrossScenes();
    // Stays off until `Show` has filled in the texts.
    state._view->SetActive(false);
    return true;
}

}  // namespace Tallowick::Core::AppUpdateNotify
