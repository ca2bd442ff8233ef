#include "game/core/progression/progression_tables.h"

#include "game/core/progression/game_manager.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

void UnlockableItem::Describe(Fields& fields) {
    // A price below nothing pays the player to unlock, and one above the most money can never be paid.
    fields("unlockable", unlockable)("price", price, Range{.Min = 0, .Max = GameManager::kMostMoney});
    fields("passExpReward", passExpReward, Range{.Min = 0});
    fields("tutorialKey", tutorialKey)("tutorialArrowTargetOverride", tutorialArrowTargetOverride);
}

void UnlockObjectList::Describe(Fields& fields) {
    fields("unlockObjects", unlockObjects)("showArrowRight", showArrowRight);
    fields("skipTutorial", skipTutorial)("secondTutorialButton", secondTutorialButton);
}

}  // namespace Tarnmoor
