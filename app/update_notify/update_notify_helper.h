#pragma once

#include <functional>
#include <string>

#include "foundation/common.h"

namespace Tallowick::Core {

class IUpdateNotifyPopupView;

/// Where the update notice's view comes from, in the settings asset "Tallowick/UpdateNotifySettings".
class UpdateNotifySettings {
public:
    /// Empty when the asset is missing or damaged; a damaged one is logged.
    static Asset<UpdateNotifySettings> Load();

    void Describe(Fields& fields) { fields("_viewPrefabPath", _viewPrefabPath); }
    /// The resource path of the view's template.
    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

private:
    std::string _viewPrefabPath = "TW_UpdateNotifyPopup/UpdateNotifyPopupView";
};

/// Tells the player that a feature needs a newer version of the app, in whichever view the settings name, and hands
/// the player's answer to the caller, who decides what to do about it.
///
///     UpdateNotifyHelper::ShowPopup([](UpdateNotifyHelper::EResult result) { ... });
class UpdateNotifyHelper {
public:
    enum class EResult { Update = 1, NotNow = 2 };
    using HideCallback = std::function<void(EResult)>;

    static bool IsVisiblePopup() { return State().isVisiblePopup; }
    /// Answers `NotNow` at once when a notice is already up or the view cannot be made.
    static void ShowPopup(HideCallback onHideCallback);
    /// Closes the notice, which answers `NotNow`.
    static void HidePopup();

private:
    struct Status {
        bool isVisiblePopup = false;
        Ref<IUpdateNotifyPopupView> view;  ///< Made on first use, and kept.
        HideCallback onHideCallback;       ///< Of the notice that is up.
    };
    static Status& State() { return Engine::Local<Status>(); }

    /// Makes the view unless it is there; false, after an error line, when it cannot.
    static bool TryLoadView();
};

/// A view that can show the update notice.
class IUpdateNotifyPopupView {
public:
    /// Shows the notice; `onCloseCallback` hears the answer once, when it closes.
    virtual void Show(UpdateNotifyHelper::HideCallback onCloseCallback) = 0;
    /// Closes it as if the player had said not now.
    virtual void Hide() = 0;

protected:
    ~IUpdateNotifyPopupView() = default;
};

}  // namespace Tallowick::Core
