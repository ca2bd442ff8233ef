#include "game/core/progression/progression_tables.h"

#include "game/world/unlocks/unlockable.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

void UnlockableItem::Describe(Fields& fields) {
    fields("unlockable", unlockable)("price", price)("passExpReward", passExpReward);
    fields("tutorialKey", tutorialKey)("tutorialArrowTargetOverride", tutorialArrowTargetOverride);
}

void UnlockObjectList::Describe(Fields& fields) {
    fields("unlockObjects", unlockObjects)("showArrowRight", showArrowRight);
    fields("skipTutorial", skipTutorial)("secondTutorialButton", secondTutorialButton);
}

}  // namespace Tarnmoor
