/*
 * Shows and hides two covers, one that fades over the whole screen and one that appears at once
 * with an icon that can turn. Init applies the settings and switches both off, and must run before
 * the others. The full cover takes precedence: showing it hides the partial one, and requests for
 * the partial one are ignored while it is up. One fade runs at a time, and its callback waits in a
 * field until the fade ends or is cut short.
 */
#include "foundation/loading/simple_loading_view.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Tallowick {
namespace {

const RegisterComponent<SimpleLoadingView> kSimpleLoadingView;

/// Seconds of a fade, without settings to say otherwise.
constexpr float kDefaultDuration = 0.25f;

}  // namespace

void ScreenInfo::Describe(Fields& fields) {
    fields("Self", Self)("CanvasGroup", CanvasGroup)("Dimd", Dimd)("Thumbnail", Thumbnail)("ThumbnailRtf",
                                                                                           ThumbnailRtf);
}

void SimpleLoadingView::Describe(Fields& fields) {
    fields("_fullOfScreen", _fullOfScreen)("_partsOfScreen", _partsOfScreen);
}

void SimpleLoadingView::Init(Asset<SimpleLoadingSettings> settings) {
    _settings = std::move(settings);
    const std::optional<FullOfScreen> full = _settings ? _settings->FullOfScreenInfo() : std::nullopt;
    const std::optional<PartsOfScreen> parts = _settings ? _settings->PartsOfScreenInfo() : std::nullopt;

    // A fade starts from the current alpha, so this makes the first show begin fully transparent.
    _fullOfScreen.CanvasGroup->Alpha = 0;
    if (full) {
        if (full->Thumbnail) _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
        _fullOfScreen.Thumbnail->SetActive(static_cast<bool>(full->Thumbnail));
        _fullOfScreen.Dimd->SetColor(full->DimdColor);
    }
    _fullOfScreen.Self->SetActive(false);

    if (parts) {
        _partsOfScreen.Dimd->SetColor(parts->DimdColor);
        if (parts->LoadingIcon) _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
    }
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(std::function<void()> doneCallback) {
    // This must come before the flag below is set, because HidePartsOfScreen returns early once
    // the full cover counts as visible.
    if (IsVisiblePartsOfScreen) HidePartsOfScreen();
    if (IsVisibleFullOfScreen) {
        if (doneCallback) doneCallback();
        return;
    }
    // The flag changes when a fade begins, not when it ends, so a second show during the fade in
    // calls back at once.
    IsVisibleFullOfScreen = true;
    CutFadeShort();
    _fullOfScreen.Self->SetActive(true);
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const bool hasSection = _settings && _settings->FullOfScreenInfo();
    _coFullOfScreen =
        StartRoutine(Co_Fade(1, hasSection ? _settings->FullOfScreenInfo()->Duration_show : kDefaultDuration));
}

void SimpleLoadingView::HideFullOfScreen(std::function<void()> doneCallback) {
    if (!IsVisibleFullOfScreen) {
        if (doneCallback) doneCallback();
        return;
    }
    IsVisibleFullOfScreen = false;
    // The old fade is cut before the new callback is stored; the other way round, the old callback
    // would be overwritten and the new one called too early.
    CutFadeShort();
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const bool hasSection = _settings && _settings->FullOfScreenInfo();
    _coFullOfScreen =
        StartRoutine(Co_Fade(0, hasSection ? _settings->FullOfScreenInfo()->Duration_hide : kDefaultDuration));
}

void SimpleLoadingView::CutFadeShort() {
    if (!_coFullOfScreen) return;
    _coFullOfScreen.Stop();
    // A stopped routine never reaches its own callback, so it is called here. It is taken out of
    // the field first, so that it runs only once.
    if (const std::function<void()> waiting = std::exchange(_doneCallback_fullOfScreen, {})) waiting();
}

Routine SimpleLoadingView::Co_Fade(float target, float duration) {
    UI::CanvasGroup& group = *_fullOfScreen.CanvasGroup;
    const float start = group.Alpha;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Starting from the present alpha avoids a jump when a fade is reversed midway: hiding
        // from 0.4 over 0.25 seconds gives 0.2 after 0.125 seconds.
        group.Alpha = start + (target - start) * elapsed / duration;
        co_await NextFrame();
    }
    // The last step of the loop stops short of the target, and a duration of zero skips the loop,
    // so the end value is set outright.
    group.Alpha = target;
    _coFullOfScreen = {};
    // The object stays active through the fade out and is switched off only once it is
    // transparent.
    if (target == 0) _fullOfScreen.Self->SetActive(false);
    // Called last, when the fade's state is already cleared, so the callback may start another
    // fade.
    if (const std::function<void()> done = std::exchange(_doneCallback_fullOfScreen, {})) done();
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (IsVisibleFullOfScreen || IsVisiblePartsOfScreen) return;
    IsVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    // Angle, scale and rotation are reset so that each showing starts from the same pose, wherever
    // the last one stopped.
    _rotZ_partsOfScreenIcon = 0;
    if (_partsOfScreen.ThumbnailRtf) {
        Transform& icon = _partsOfScreen.ThumbnailRtf->GetTransform();
        icon.SetLocalScale(Vec3(1));
        icon.SetLocalRotation(Quat());
    }
    const std::optional<PartsOfScreen> parts = _settings ? _settings->PartsOfScreenInfo() : std::nullopt;
    // Without a section for it, the partial cover is still shown, but its icon stands still.
    if (!parts) return;
    switch (parts->DirectingStyle) {
        case EPartsOfScreenIconDirectingStyle::Rotation: _coPartsOfScreen = StartRoutine(Co_RotateIcon()); break;
        case EPartsOfScreenIconDirectingStyle::HeartBeat: _coPartsOfScreen = StartRoutine(Co_HeartBeat()); break;
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (IsVisibleFullOfScreen || !IsVisiblePartsOfScreen) return;
    IsVisiblePartsOfScreen = false;
    _coPartsOfScreen.Stop();
    _partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::Co_RotateIcon() {
    const bool hasSection = _settings && _settings->PartsOfScreenInfo();
    const float speed = hasSection ? _settings->PartsOfScreenInfo()->DirectingSpeed : 1;
    if (!_partsOfScreen.ThumbnailRtf) co_return;
    while (true) {
        co_await NextFrame();
        // The angle is summed in degrees and scaled by frame time, so speed does not depend on
        // frame rate: at 0.5 turns a second, a frame of 0.02 seconds subtracts 3.6.
        _rotZ_partsOfScreenIcon -= 360 * speed * Time::Delta();
        _partsOfScreen.ThumbnailRtf->GetTransform().SetLocalRotation(AngleAxis(_rotZ_partsOfScreenIcon, kForward));
    }
}

Routine SimpleLoadingView::Co_HeartBeat() {
    co_await NextFrame();
}

}  // namespace Tallowick
