// The hub's level pass.

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/main/ui_view_tutorial.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

// Turns pass experience into a level and switches scene objects by it. The new total is stored
// before the level is read, so the map's entry matches it; listeners then get true when the total
// did not grow.
void GameManager::SetPassExp(int experience) {
    const int before = std::exchange(passData.PassExp, experience);
    worldMapData.LevelofMap[mapID] = PassLevel();
    OnChangeLevelPass.Raise(before >= experience);
    SavePassData();
    SaveWorldMapData();
}

// Each entry is the cost of one level, not a running total. With costs 10 and 20, an experience of
// 25 leaves 15 after level 1, so the result is {1, 0.75}. Past the last entry the fraction stays
// at 1.
std::pair<int, float> GameManager::PassStanding() const {
    int level = 0, left = PassExp();
    for (const int needed : PassLevelExp) {
        if (needed > left) return {level, static_cast<float>(left) / static_cast<float>(needed)};
        left -= needed;
        ++level;
    }
    return {level, 1};
}

// Rebuilds the total from the items already unlocked, replacing the stored value, so repeated
// calls do not count a reward twice.
void GameManager::CheckPassExp() {
    int experience = 0;
    for (int i = 0; i < UnlockCount(); ++i) experience += unlockableItems[i].passExpReward;
    SetPassExp(experience);
}

void GameManager::RefreshObjectsForPass(bool) {
    for (int level = 1; level <= std::ssize(PassActivatesObjectList); ++level) {
        // Levels count from 1 and the list from 0.
        const bool isReached = level <= PassLevel();
        for (const Ref<SceneObject>& object : PassActivatesObjectList[level - 1].unlockObjects)
            SetActiveIfPresent(object, isReached);
        // A frame later the new button has found its place on the screen.
        if (isReached) CallLater(0, [this, level] { PointAtNewButton(level); });
    }
    UIManager::Instance()->uiMainView->RefreshSnsButton();
}

void GameManager::PointAtNewButton(int level) const {
    const UnlockObjectList& list = PassActivatesObjectList[level - 1];
    // Every reached level schedules this call, but only the current one may point.
    if (level != PassLevel() || list.skipTutorial || list.unlockObjects.empty() || !list.unlockObjects[0]) return;
    const Ref<UI::Button> button = list.unlockObjects[0]->GetComponent<UI::Button>();
    if (!button || !button->Object().IsActiveInHierarchy()) return;
    UIManager::Instance()->uiTutorialView->ShowTutorial(button, list.showArrowRight, true, list.secondTutorialButton);
}

}  // namespace Tarnmoor
