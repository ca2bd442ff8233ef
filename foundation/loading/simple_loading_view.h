#pragma once

#include "foundation/loading/simple_loading_settings.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform::UI

namespace Tallowick {

/// The parts of one cover, as the template lays them out.
struct ScreenInfo {
    Ref<SceneObject> Self;                ///< The cover, switched on while it shows.
    Ref<UI::CanvasGroup> CanvasGroup;     ///< Fades it.
    Ref<UI::Image> Dimd;                  ///< The background.
    Ref<UI::Image> Thumbnail;             ///< The picture, or the loading icon.
    Ref<UI::RectTransform> ThumbnailRtf;  ///< What turns.

    void Describe(Fields& fields);
};

/// The root of the loading view's template: a cover of the whole screen that fades, and a lighter one with a turning
/// icon. One shows at a time; the whole cover wins.
class SimpleLoadingView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the looks of `settings`, and hides both covers.
    void Init(Asset<SimpleLoadingSettings> settings);
    /// Fades the whole cover in, and calls `doneCallback` when it is in; at once when it is in already.
    void ShowFullOfScreen(std::function<void()> doneCallback);
    /// Fades it out from where it stands, and calls `doneCallback` when it is out; at once when it is not shown.
    void HideFullOfScreen(std::function<void()> doneCallback);
    /// Not while either cover shows.
    void ShowPartsOfScreen();
    /// Not while the whole cover shows.
    void HidePartsOfScreen();

    bool IsVisibleFullOfScreen = false;
    bool IsVisiblePartsOfScreen = false;

private:
    /// Stops the running fade, and calls what waited for it.
    void CutFadeShort();
    Routine Co_Fade(float target, float duration);
    Routine Co_RotateIcon();
    Routine Co_HeartBeat();

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    Asset<SimpleLoadingSettings> _settings;
    std::function<void()> _doneCallback_fullOfScreen;  ///< Waits for the running fade.
    RoutineHandle _coFullOfScreen;
    RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0;  ///< Degrees; it falls as the icon turns clockwise.
};

}  // namespace Tallowick
