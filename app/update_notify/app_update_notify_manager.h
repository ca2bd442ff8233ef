#pragma once

#include <functional>
#include <string_view>

#include "foundation/common.h"

namespace Tallowick::Core::AppUpdateNotify {

class AppUpdateNotifyPopupView;

/// Tells the player, in the app's language, that a feature needs a newer version, and hands the player's answer to
/// the caller, who decides what to do about it.
///
///     AppUpdateNotifyManager::ShowPopup([](AppUpdateNotifyManager::EResult result) { ... });
class AppUpdateNotifyManager {
public:
    enum class EResult { Update = 0, NotNow = 1, FailedToShow = 2, AlreadyShowing = 3 };
    using HideCallback = std::function<void(EResult)>;

    static constexpr std::string_view VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

    static bool IsVisiblePopup() { return State().isVisiblePopup; }
    /// Answers `AlreadyShowing` while a popup is up, and `FailedToShow` when the view cannot be made or filled.
    static void ShowPopup(HideCallback onHideCallback);
    /// Forgets that a popup is up, and leaves the view alone.
    static void Hide() { State().isVisiblePopup = false; }

private:
    struct Status {
        bool isVisiblePopup = false;
        Ref<AppUpdateNotifyPopupView> _view;  ///< Made on first use, and kept.
        HideCallback onHideCallback;          ///< Of the popup that is up.
    };
    static Status& State() { return Engine::Local<Status>(); }

    /// False, after an error line, when the view cannot be made.
    static bool CreateViewIfNeeded();
};

}  // namespace Tallowick::Core::AppUpdateNotify
