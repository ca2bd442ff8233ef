#pragma once

#include "game/core/common.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// The pass on the main view: its level and progress, a dot while a reward waits, and a burst of stars on every gain.
/// Tapping it opens the pass.
class UIViewPass : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { RefreshLevelPass(true); }

    /// `isInit` when the experience has not grown, as at the start: then nothing is celebrated.
    void RefreshLevelPass(bool isInit);
    /// Shown while some reached level has not been claimed.
    void RefreshAlertIcon() const;
    void ShowStarAnimation();
    /// Celebrates the new level and pays its gems. Several levels at once pay only the last.
    void OnPassLevelUp();

private:
    Routine FlyStars();

    Ref<UI::Text> levelPassText;
    Ref<UI::Slider> levelPassSlider;
    std::vector<Ref<UI::Image>> starList;  ///< They fly one a frame, in this order.
    Ref<Transform> starTargetPosition;     ///< Where they end up.
    Ref<SceneObject> alertIcon;
    RoutineHandle starRoutine;
    int passLevel = 0;  ///< The level last seen.
};

}  // namespace Tarnmoor
