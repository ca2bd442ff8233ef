#pragma once

#include "foundation/loading/simple_loading_view.h"

namespace Tallowick {

/// The busy indicator: a cover of the whole screen, or a lighter one with a turning icon. Its settings and its view are
/// made on first use and live through changes of scene.
///
///     SimpleLoading::ShowFullOfScreen([] { CurrentScene().Load("Map_02"); });
class SimpleLoading {
public:
    static constexpr std::string_view SettingsPath = "Tallowick/SimpleLoadingSettings";

    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();

    /// Loads the settings, then makes the view. Settings that fail to load are tried again next time.
    static void Init();
    /// Without a view, `doneCallback` is called at once.
    static void ShowFullOfScreen(std::function<void()> doneCallback);
    static void HideFullOfScreen(std::function<void()> doneCallback);
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();

private:
    static void InitSettings();
    static void InitView();

    Asset<SimpleLoadingSettings> _settings;
    bool isLoaded = false;  ///< Settings made in code, for want of the asset, do not count.
    Ref<SimpleLoadingView> _view;
};

}  // namespace Tallowick
