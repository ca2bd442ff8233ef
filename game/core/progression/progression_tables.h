#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Platform::UI {
class Button;
}

namespace Tarnmoor {

class Unlockable;

/// One step of a map's unlock sequence.
struct UnlockableItem {
    Ref<Unlockable> unlockable;
    int price = 0;
    int passExpReward = 10;
    std::string tutorialKey;                     ///< The tutorial step that is due once it is unlocked, if any.
    Ref<Transform> tutorialArrowTargetOverride;  ///< Where the arrow points during that step.

    void Describe(Fields& fields);
};

/// A stretch of the sequence; the groups only keep a long one readable.
struct UnlockableItemList {
    std::vector<UnlockableItem> unlockableItems;

    void Describe(Fields& fields) { fields("unlockableItems", unlockableItems); }
};

/// What one pass level switches on.
struct UnlockObjectList {
    std::vector<Ref<SceneObject>> unlockObjects;  ///< When the first is a button, the tutorial pointer frames it.
    bool showArrowRight = true;
    bool skipTutorial = false;
    Ref<UI::Button> secondTutorialButton;

    void Describe(Fields& fields);
};

/// A reward set in the scene: so much of one currency.
struct RewardItemInfo {
    CurrencyType Type = CurrencyType::Money;
    int Amount = 0;

    void Describe(Fields& fields) { fields("Type", Type)("Amount", Amount); }
};

/// The two rewards of one pass level.
struct PassRewardItemInfo {
    RewardItemInfo FreeItem, PremiumItem;

    void Describe(Fields& fields) { fields("FreeItem", FreeItem)("PremiumItem", PremiumItem); }
};

}  // namespace Tarnmoor
