#pragma once

#include <string_view>

#include "app/update_notify/app_update_notify_manager.h"
#include "app/update_notify/app_update_notify_popup_view_base.h"

namespace Tallowick::Core::AppUpdateNotify {

/// The update popup's texts in one language.
struct LocalizeText {
    std::string_view Title;
    std::string_view Message;
    std::string_view Update;
    std::string_view NotNow;
};

/// The update popup: a title, a message and the two answers, in the app's language.
class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
public:
    /// Shows the popup, or answers `FailedToShow` when it lacks a place for its texts.
    void Show(AppUpdateNotifyManager::HideCallback onHideCallback);
    /// Closes it as if the player had said not now.
    void Hide() { Close(AppUpdateNotifyManager::EResult::NotNow); }
    void OnButtonEvent(Ref<UI::Button> button) override;

    /// The texts of `language`, or the English ones when it has none.
    static const LocalizeText& TextsOf(SystemLanguage language);
    /// Writes the texts of the app's language into a view of these controls; false when it lacks one of them.
    static bool FillTexts(AppUpdateNotifyPopupView_Base& view);

private:
    /// Switches the popup off and hands the answer over, once.
    void Close(AppUpdateNotifyManager::EResult result);

    AppUpdateNotifyManager::HideCallback _onHideCallback;
    bool _lockedButtons = false;  ///< From closing to the next show, so that a late tap answers nothing.
};

}  // namespace Tallowick::Core::AppUpdateNotify
