#pragma once

#include "game/core/kinds.h"
#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// One tier of a food: what it sells for and how long it takes, behind a lock until the pass allows it, and behind
/// a buy button until it is bought.
class ListItemUpgradeFoodDetail : public Component {
public:
    Ref<UI::Image> FoodIcon;
    Ref<UI::Text> PriceText;  ///< What a customer pays for it.
    Ref<UI::Text> CookingTimeText;
    Ref<SceneObject> LockCover;
    Ref<UI::Text> LockText;        ///< The pass level that opens it.
    Ref<SceneObject> UnlockCover;  ///< The buy button with its price.
    Ref<UI::Text> UnlockPriceText;

    void Describe(Fields& fields) override;

    /// Shows tier `index` of the food `type`.
    void UpdateItem(StackType type, int index);
    /// Buys the tier that it shows.
    void OnClickUpgrade();
    /// The button on the buy cover, or nothing while the tier is not for sale.
    Ref<UI::Button> BuyButton() const { return UnlockCover->GetComponentInChildren<UI::Button>(); }
    StackType SlotType() const { return slotType; }
    int SlotIndex() const { return slotIndex; }

private:
    StackType slotType = StackType::FOOD_01;
    int slotIndex = 0;  ///< The tier: 0 is the food as it comes.
};

/// A food of the menu, with its three tiers.
class ListItemUpgradeFood : public Component {
public:
    Ref<UI::Image> FoodIcon;
    Ref<UI::Text> FoodName;
    std::vector<Ref<ListItemUpgradeFoodDetail>> DetailList;  ///< By tier.

    void Describe(Fields& fields) override {
        fields("FoodIcon", FoodIcon)("FoodName", FoodName)("DetailList", DetailList);
    }

    void UpdateItem(StackType type) const;
};

/// The menu: every food's tiers, for sale as the pass level opens them.
class UIPopupUpgradeFood : public UIPopupBase {
public:
    std::vector<Ref<ListItemUpgradeFood>> FoodList;  ///< Row i shows the food FOOD_01 + i.

    void Describe(Fields& fields) override;
    /// Escape closes it, and it keeps up with the money while it is open.
    /// The names follow a change of language at once, not at the next refresh.
    void OnCreate() override;
    void OnUpdate() override;
    void Open() override;

    void RefreshFoodList() const;
    void RefreshUI() {}
    /// Whether the money buys a next tier that the café's rating allows, of a food on the menu.
    bool CheckReddot() const;

private:
    float refreshTime = 0.5f;  ///< Seconds between two refreshes.
    float refreshTimer = 0;
};

/// The key of a food's name at a tier in the entity sheet: "hot_coffee_01" for the first.
std::string FoodTierKey(std::string_view foodName, int tier);

}  // namespace Tarnmoor
