/*
 * Shows the current pass level with its reward and pays nothing itself. `Open` sets the camera
 * flag and hides `hideWhenOpen`; `Close` undoes both, so each opening needs its closing.
 */
#include "game/screens/pass/ui_popup_level_up.h"

#include "game/core/managers/camera_manager.h"
#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupLevelUp> kUIPopupLevelUp;

}  // namespace

void UIPopupLevelUp::Describe(Fields& fields) {
    UIPopupBase::Describe(fields("levelText", levelText)("rewardText", rewardText)("hideWhenOpen", hideWhenOpen));
}

void UIPopupLevelUp::Open() {
    SetOpenSoundName("levelup");
    UIPopupBase::Open();
    CameraManager::Instance()->WaitForCameraMoving = true;
    SetActiveIfPresent(hideWhenOpen, false);
    const GameManager& hub = *GameManager::Instance();
    const int level = hub.PassLevel();
    levelText->SetText(std::to_string(level));
    // Level 1 reads entry 0. With three entries, level 3 reads the last, while levels 0 and 4 show
    // 0.
    const bool hasReward = level >= 1 && level <= std::ssize(hub.PassLevelReward);
    rewardText->SetText(std::to_string(hasReward ? hub.PassLevelReward[level - 1] : 0));
}

void UIPopupLevelUp::Close() {
    UIPopupBase::Close();
    CameraManager::Instance()->WaitForCameraMoving = false;
    SetActiveIfPresent(hideWhenOpen, true);
}

}  // namespace Tarnmoor
