#pragma once

#include "game/core/common.h"
#include "platform/ui/canvas.h"

namespace Tarnmoor {

/// Keeps a region of the screen clear of notches and of the banner ad at the bottom, and fits it again whenever the
/// screen turns or resizes, the safe area moves, or the player buys the removal of ads.
class SafeAreaHandler : public Component {
public:
    enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// Reads the no-ads flag again and fits the region. For controls of the scene.
    void UpdateSafeArea();

private:
    void FindCanvasComponents();
    void CheckAdRemovalStatus();
    void ApplySafeArea();
    /// Pixels.
    float CalculateBannerHeight() const;
    Routine WatchForChanges();
    void Remember();
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const;

    Ref<UI::RectTransform> rectTransform;
    float referenceResolutionY = 1920;  ///< Taken from the root scaler when there is one; nothing else reads it.
    bool autoDetectCanvasScaler = true;
    bool considerBannerAd = true;
    float bannerHeightPixels = 0;  ///< In the editor, which has no density to go by.
    float bannerHeightDp = 50;     ///< 90 on a tablet.
    bool applyTopSafeArea = true;
    bool applyBottomSafeArea = true;
    bool applySideSafeArea = false;
    bool applyTopNotchInvasion = true;  ///< Gives part of the notch's strip back, which most phones draw around.
    float reductionRatio = 0.3f;        ///< The share of the strip given back.
    bool debugMode = false;

    Rect lastSafeArea{};
    Vec2 lastScreenSize{};
    ScreenOrientation lastOrientation = ScreenOrientation::AutoRotation;
    Ref<UI::Canvas> parentCanvas;
    Ref<UI::CanvasScaler> canvasScaler;
    bool isAdRemoved = false;
};

}  // namespace Tarnmoor
