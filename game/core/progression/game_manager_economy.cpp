// The hub's money, gems, upgrades, reputation and inventory.

#include "game/core/config.h"
#include "game/core/managers/advertisement_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/store_manager.h"
#include "platform/base/text_format.h"

namespace Tarnmoor {
namespace {

// Holds the spending and earning side of the hub: balances change through AdjustMoney and
// AdjustGem, which notify listeners with the formatted total. A purchase checks the balance,
// deducts the price and then raises a level or tier. Stat upgrades paid with money, gems or an ad
// all end in RaiseStatLevel, which saves the game data. Lists that a save lacks are created on
// first access.
constexpr int kEmployeePriceFactor = 3;
constexpr int kPriceStep = 50;
constexpr float kReviewsForAStar = 100;
constexpr int kMostStars = 5;

}  // namespace

// There is no lower bound, so a caller that spends must compare the price with the balance first,
// as UpgradeStat and UpgradeFood do.
void GameManager::AdjustMoney(int change) {
    // The cap is applied so that even an absurd saved balance cannot overflow.
    sceneData.Money = std::min(sceneData.Money, kMostMoney - change) + change;
    OnChangeMoney.Raise(GetFormattedMoney(sceneData.Money));
    if (change != 0) TutorialManager::Instance()->NeedRefreshTutorialDeferred = true;
}

void GameManager::AdjustGem(int change) {
    // The sum is formed in 64 bits, because a 32-bit one could overflow before the limit is
    // applied.
    inventoryData.Gem = static_cast<int>(std::min<std::int64_t>(std::int64_t{inventoryData.Gem} + change, INT32_MAX));
    OnChangeGem.Raise(GetFormattedMoney(inventoryData.Gem));
    SaveInventoryData();
}

std::string GameManager::GetFormattedMoney(std::int64_t money) {
    // The order must stay descending, since the first unit that fits wins: 1,500 skips three
    // entries and gives "1.5k", while 999 matches none and is printed plain.
    constexpr std::pair<std::int64_t, char> kUnits[] = {
        {1'000'000'000'000, 't'}, {1'000'000'000, 'b'}, {1'000'000, 'm'}, {1'000, 'k'}};
    for (const auto& [unit, letter] : kUnits) {
        if (money >= unit) return ToText(static_cast<float>(money) / static_cast<float>(unit), "0.##") + letter;
    }
    return ToText(money);
}

// Reading and raising a level share this mapping. Some levels live in the player data and others
// in the scene data; an unlisted type gives null.
int* GameManager::FindStatLevel(StatType type) {
    switch (type) {
        case StatType::MoveSpeed: return &playerData.MoveSpeed;
        case StatType::Capacity: return &playerData.Capacity;
        case StatType::EmployeeServer: return &sceneData.EmployeeServer;
        case StatType::EmployeeCleaner: return &sceneData.EmployeeCleaner;
        case StatType::EmployeeLoader: return &sceneData.EmployeeLoader;
    }
    return nullptr;
}

int GameManager::GetStatLevel(StatType type) const {
    const int* level = const_cast<GameManager*>(this)->FindStatLevel(type);
    return level ? *level : 0;
}

int GameManager::GetUpgradePrice(StatType upgrade) const {
    // The comparison relies on the enum's order: the employee stats must not come before
    // EmployeeServer.
    const int base = baseUpgradePrice * (upgrade >= StatType::EmployeeServer ? kEmployeePriceFactor : 1);
    // Level 0 costs the base price, as the power is then 1. The result is rounded to a multiple of
    // 50: 130 / 50 = 2.6 becomes 3, hence 150.
    const float raw =
        static_cast<float>(base) * std::pow(upgradeGrowthFactor, static_cast<float>(GetStatLevel(upgrade)));
    // A price beyond the range of an integer must not wrap round to a cheap one.
    return RoundToInt(std::nearbyint(std::min(raw, 1e9f)) / kPriceStep) * kPriceStep;
}

int GameManager::GetUpgradePriceForGem(StatType) {
    return Config::StatUpgradePrice;
}

void GameManager::UpgradeStat(StatType type, bool isAd) {
    if (!isAd) {
        const int price = GetUpgradePrice(type);
        if (PlayerMoney() < price) return;
        AdjustMoney(-price);
    }
    RaiseStatLevel(type);
}

void GameManager::UpgradeStatForGem(StatType type) {
    const int price = GetUpgradePriceForGem(type);
    if (PlayerGem() < price) return;
    AdjustGem(-price);
    RaiseStatLevel(type);
}

void GameManager::RaiseStatLevel(StatType type) {
    if (int* level = FindStatLevel(type)) ++*level;
    // Raised after the increment, so that listeners read the new level.
    OnUpgrade.Raise();
    if (const auto ads = AdvertisementManager::Instance()) ads->DidGoodAction = true;
    SaveGameData();
}

OrderedMap<StackType, int>& GameManager::FoodLevel() {
    if (!sceneData.FoodLevel) {
        sceneData.FoodLevel.emplace();
        for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList) (*sceneData.FoodLevel)[food.Type] = 0;
    }
    return *sceneData.FoodLevel;
}

// Returns false with nothing changed when the food is unknown or the money is short. The tier is
// stored before the popup and the event.
bool GameManager::UpgradeFood(StackType type, int slotIndex) {
    const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(type);
    if (!food) return false;
    const int price = slotIndex == 1 ? food->UnlockPrice1 : food->UnlockPrice2;
    if (PlayerMoney() < price) return false;
    AdjustMoney(-price);
    const int tier = slotIndex == 1 ? 1 : 2;
    FoodLevel()[type] = tier;
    UIManager::Instance()->uiMainView->OpenPopupNewFood(food->FoodName, tier, type);
    OnFoodUpgrade.Raise();
    return true;
}

OrderedMap<std::string, int>& GameManager::SelectTableList() {
    return sceneData.SelectTableList ? *sceneData.SelectTableList : sceneData.SelectTableList.emplace();
}

// Takes the new total, not an increment. One call adds at most one star and drops the excess: 130
// is clamped to 100, adds a star and leaves 0. At five stars the points stay at 100.
void GameManager::SetReviews(float points) {
    sceneData.Reviews = std::clamp(points, 0.0f, kReviewsForAStar);
    if (sceneData.Reviews < kReviewsForAStar || sceneData.Rating >= kMostStars) return;
    ++sceneData.Rating;
    sceneData.Reviews = 0;
}

void GameManager::SetEquippedSkinIndex(int index) {
    inventoryData.EquippedSkinIndex = index;
    SaveInventoryData();
}

std::vector<int>& GameManager::SkinList() {
    // A missing list starts with the single entry 0, not empty.
    return inventoryData.SkinList ? *inventoryData.SkinList : inventoryData.SkinList.emplace({0});
}

}  // namespace Tarnmoor
