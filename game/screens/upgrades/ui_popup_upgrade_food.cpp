/*
 * Draws the menu of foods with their tiers, sells the tiers and tells whether one can be bought
 * now. UIPopupUpgradeFood gives each row its food; the row draws that food at its current level
 * and has each of its details draw one tier. Everything is read anew from StoreManager and
 * GameManager on opening, on a change of language and at a steady interval, so a purchase need not
 * notify the other rows. CheckReddot asks the managers and not the widgets, so its answer does not
 * depend on what was last drawn.
 */
#include "game/screens/upgrades/ui_popup_upgrade_food.h"

#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/store_manager.h"
#include "platform/base/text_format.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupUpgradeFood> kUIPopupUpgradeFood;
const RegisterComponent<ListItemUpgradeFood> kListItemUpgradeFood;
const RegisterComponent<ListItemUpgradeFoodDetail> kListItemUpgradeFoodDetail;

constexpr Color kUnopenedTint{0.3f, 0.3f, 0.3f, 1};

// Foods open in enum order without gaps: with OpenedFoodCount at 3, the offsets 0 to 2 from
// FOOD_01 are open and offset 3 is not.
bool IsOpened(StackType type) {
    return static_cast<int>(type) - static_cast<int>(StackType::FOOD_01) < StoreManager::Instance()->OpenedFoodCount;
}

StackType FoodAt(std::size_t row) {
    return static_cast<StackType>(static_cast<int>(StackType::FOOD_01) + static_cast<int>(row));
}

}  // namespace

std::string FoodTierKey(std::string_view foodName, int tier) {
    // Tiers count from 0 but keys from 1, and spaces become underscores: "hot coffee" at tier 1
    // gives "hot_coffee_02".
    std::string key(foodName);
    std::ranges::replace(key, ' ', '_');
    return fmt::format("{}_{:02}", key, tier + 1);
}

void ListItemUpgradeFoodDetail::Describe(Fields& fields) {
    fields("FoodIcon", FoodIcon)("PriceText", PriceText)("CookingTimeText", CookingTimeText);
    fields("LockCover", LockCover)("LockText", LockText)("UnlockCover", UnlockCover)("UnlockPriceText",
                                                                                     UnlockPriceText);
    fields("slotType", slotType)("slotIndex", slotIndex);
    fields.Method("OnClickUpgrade", this, &ListItemUpgradeFoodDetail::OnClickUpgrade);
}

void ListItemUpgradeFoodDetail::UpdateItem(StackType type, int index) {
    slotType = type;
    slotIndex = index;
    const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(type);
    if (!food) return;
    FoodIcon->SetSprite(food->Icon.at(static_cast<std::size_t>(index)));
    const bool isOpened = IsOpened(type);

    // Tier 0 comes with the food. It has no unlock price, so it is locked only while the food
    // itself is unopened, and its buy cover stays hidden.
    if (index == 0) {
        LockCover->SetActive(!isOpened);
        LockText->SetText("?");
        PriceText->SetText(std::to_string(food->BasePrice));
        CookingTimeText->SetText(ToText(food->BaseCookingTime));
        UnlockCover->SetActive(false);
        return;
    }
    const bool isFirst = index == 1;
    const float rating = isFirst ? food->UnlockRating1 : food->UnlockRating2;
    LockText->SetText(ToText(rating));
    // Each tier adds 2 to the selling price: from a base of 10, tier 1 sells for 12 and tier 2 for
    // 14.
    PriceText->SetText(std::to_string(food->BasePrice + 2 * index));
    CookingTimeText->SetText(ToText(isFirst ? food->UnlockCookingTime1 : food->UnlockCookingTime2));
    UnlockPriceText->SetText(std::to_string(isFirst ? food->UnlockPrice1 : food->UnlockPrice2));

    // The list opens tiers by the pass level; the red dot asks the rating. They may disagree for a while.
    const int level = food->Level();
    // A tier is locked while its food is unopened, while the pass level is below its rating, or,
    // for tier 2, while tier 1 has not been bought. With a rating of 3, pass level 2 keeps it
    // locked and pass level 3 does not.
    const bool isLocked =
        !isOpened || rating > static_cast<float>(GameManager::Instance()->PassLevel()) || (!isFirst && level == 0);
    LockCover->SetActive(isLocked);
    // The lock wins over the buy cover, so the two never show together. At level 1, tier 1 is
    // owned, as 1 < 1 fails, and tier 2 is for sale once unlocked, as 1 < 2 holds.
    UnlockCover->SetActive(!isLocked && level < index);
}

void ListItemUpgradeFoodDetail::OnClickUpgrade() {
    // A purchase that fails leaves the cover up. After one that succeeds, the cover goes at once,
    // while the lock on the following tier and the row's name and icon wait for the next refresh.
    if (GameManager::Instance()->UpgradeFood(slotType, slotIndex)) UnlockCover->SetActive(false);
}

void ListItemUpgradeFood::UpdateItem(StackType type) const {
    const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(type);
    if (!food) return;
    const int level = food->Level();
    // The level picks the icon and the name, so both change with a purchase. Icon needs an entry
    // for each level, since at() throws past its end.
    FoodIcon->SetSprite(food->Icon.at(static_cast<std::size_t>(level)));
    FoodName->SetText(
        LanguageManager::Instance()->GetTextData(LanguageDataType::Entity, FoodTierKey(food->FoodName, level)));
    for (int tier = 0; tier < std::ssize(DetailList); ++tier) DetailList[tier]->UpdateItem(type, tier);
    FoodIcon->SetColor(IsOpened(type) ? kWhite : kUnopenedTint);
}

void UIPopupUpgradeFood::Describe(Fields& fields) {
    UIPopupBase::Describe(fields("FoodList", FoodList)("refreshTime", refreshTime));
    fields.Method("RefreshUI", this, &UIPopupUpgradeFood::RefreshUI);
}

void UIPopupUpgradeFood::OnCreate() {
    UIPopupBase::OnCreate();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &UIPopupUpgradeFood::RefreshFoodList);
}

void UIPopupUpgradeFood::OnUpdate() {
    UIPopupBase::OnUpdate();
    refreshTimer += Time::Delta();
    if (refreshTimer < refreshTime) return;
    // Starting again from 0 drops the overshoot, so a long frame brings one refresh and not
    // several in a row.
    refreshTimer = 0;
    RefreshFoodList();
}

void UIPopupUpgradeFood::Open() {
    UIPopupBase::Open();
    RefreshFoodList();
}

void UIPopupUpgradeFood::RefreshFoodList() const {
    for (std::size_t row = 0; row < FoodList.size(); ++row) FoodList[row]->UpdateItem(FoodAt(row));
}

bool UIPopupUpgradeFood::CheckReddot() const {
    const GameManager& hub = *GameManager::Instance();
    const StoreManager& store = *StoreManager::Instance();
    const float stars = static_cast<float>(hub.Rating()) + hub.Reviews() / 100;
    for (std::size_t row = 0; std::cmp_less(row, store.OpenedFoodCount); ++row) {
        const FoodInfo* food = store.GetFoodInfo(FoodAt(row));
        // Level 2 is the last tier, which leaves nothing to buy. Below it, only the next tier is
        // weighed: level 0 looks at UnlockPrice1 and UnlockRating1, level 1 at UnlockPrice2 and
        // UnlockRating2.
        if (!food || food->Level() >= 2) continue;
        const bool isFirst = food->Level() == 0;
        const int price = isFirst ? food->UnlockPrice1 : food->UnlockPrice2;
        if (hub.PlayerMoney() >= price && (isFirst ? food->UnlockRating1 : food->UnlockRating2) <= stars) return true;
    }
    return false;
}

}  // namespace Tarnmoor
