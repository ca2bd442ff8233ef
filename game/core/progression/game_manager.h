#pragma once

#include "game/core/progression/progression_tables.h"
#include "game/core/save/records.h"

namespace Tarnmoor {

class ActingAnimationController;
class BaseStack;
class ItemBase;
class PlayerController;
class UnlockableBuyer;

/// The hub of one map's progress: money, gems, unlocks, upgrades and the level pass, and the saving of all of them.
/// Nothing else changes a balance.
class GameManager : public SingletonBase<GameManager> {
public:
    static constexpr std::int64_t kStartingMoney = 150;
    static constexpr std::int64_t kMostMoney = 99'999;

    Ref<ActingAnimationController> Player;
    Ref<Tarnmoor::PlayerController> PlayerController;
    Ref<BaseStack> PlayerStack;

    std::vector<int> PassLevelExp;     ///< The experience that each level takes, on top of the ones before.
    std::vector<int> PassLevelReward;  ///< Gems, by level.
    std::vector<UnlockObjectList> PassActivatesObjectList;
    std::vector<PassRewardItemInfo> PassRewardItemList;
    std::vector<RewardItemInfo> DailyRewardItemList;

    Event<const std::string&> OnChangeMoney;  ///< With the balance as it is shown.
    Event<const std::string&> OnChangeGem;
    Event<> OnUpgrade;
    Event<> OnFoodUpgrade;
    Event<bool> OnChangeLevelPass;  ///< False when the experience has just grown.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool) override { SaveGameData(); }

    /// The name of the map's scene.
    const std::string& MapID() const { return mapID; }
    Ref<Transform> PlayerRespawnTransform() const { return playerRespawnTransform; }

    // Saving.
    /// The player and map records. Money, food tiers and reviews wait for this; all else is saved as it changes.
    void SaveGameData() const;
    void SavePassData() const;
    void SaveWorldMapData() const;
    void SaveInventoryData() const;
    void SaveAdsData() const;
    /// Nothing for a map that was never played.
    static std::optional<SceneData> GetSceneData(std::string_view targetMapId);
    static void SaveSceneData(const SceneData& targetSceneData, std::string_view targetMapId);

    // The unlock sequence.
    const std::vector<UnlockableItem>& GetUnlockableItems() const { return unlockableItems; }
    int UnlockCount() const { return std::min(sceneData.UnlockCount, static_cast<int>(unlockableItems.size())); }
    bool IsAllUnlocked() const { return UnlockCount() == std::ssize(unlockableItems); }
    int PaidAmount() const { return sceneData.PaidAmount; }
    void SetPaidAmount(int amount) { sceneData.PaidAmount = amount; }
    int CurrentUnlockPrice() const { return unlockableItems.at(UnlockCount()).price; }
    int MostExpensiveUnlockPriceEver() const { return HighestPrice(UnlockCount()); }
    int MostExpensiveUnlockPriceEverIncludingNext() const {
        return UnlockCount() > 0 ? HighestPrice(UnlockCount() + 1) : 0;
    }
    /// Puts the pay-in zone at the next item, or hides it after the last.
    void RefreshUnlockableBuyer();
    /// Completes the next unlock, whose price the pay-in zone has taken.
    void BuyUnlockable();
    /// Whether there is a next item, and the money covers what is left of its price.
    bool RefreshNextTargetAndCheckBuyable();
    std::pair<Ref<Transform>, bool> GetNextUnlockableTargetAndCheckBuyable();
    void OnClickShowNextUnlockable();

    // Money and gems. Whoever charges has checked that there is enough.
    std::int64_t PlayerMoney() const { return sceneData.Money; }
    std::int64_t GetMoney() const { return PlayerMoney(); }
    int PlayerGem() const { return inventoryData.Gem; }
    void AdjustMoney(int change);
    void AdjustGem(int change);
    /// "999", "1.5k", "12.35m".
    static std::string GetFormattedMoney(std::int64_t money);

    // Upgrades. A purchase that the player cannot afford does nothing.
    int GetStatLevel(StatType type) const;
    int GetUpgradePrice(StatType upgrade) const;
    static int GetUpgradePriceForGem(StatType upgrade);
    /// Free when a rewarded video has paid for it.
    void UpgradeStat(StatType type, bool isAd);
    void UpgradeStatForGem(StatType type);
    OrderedMap<StackType, int>& FoodLevel();
    /// 0 for a food that joined the catalogue after the table was saved.
    int GetFoodLevel(StackType type) { return FoodLevel().ValueOr(type, 0); }
    /// Buys tier 1 for slot 1, and tier 2 for any other.
    bool UpgradeFood(StackType type, int slotIndex);
    OrderedMap<std::string, int>& SelectTableList();

    // Reputation. A hundred review points make a star, up to five.
    float Reviews() const { return sceneData.Reviews; }
    void SetReviews(float points);
    int Rating() const { return sceneData.Rating; }
    void SetRating(int stars) { sceneData.Rating = stars; }

    // The level pass and the world map.
    int PassExp() const { return passData.PassExp; }
    void SetPassExp(int experience);
    int PassLevel() const { return PassStanding().first; }
    /// Towards the next level, from 0 to 1.
    float CurrentPassProgress() const { return PassStanding().second; }
    /// Sets the experience to what the unlocked items have given.
    void CheckPassExp();
    void RefreshObjectsForPass(bool dummy);
    Tarnmoor::PassData& PassData() { return passData; }
    Tarnmoor::WorldMapData& WorldMapData() { return worldMapData; }
    const Tarnmoor::WorldMapData& WorldMapData() const { return worldMapData; }

    // The inventory.
    std::vector<EquipmentItem>& EquippedItemList() { return inventoryData.EquippedItemList; }
    std::vector<EquipmentItem>& EquipmentItemList() { return inventoryData.EquipmentItemList; }
    int EquippedSkinIndex() const { return inventoryData.EquippedSkinIndex; }
    void SetEquippedSkinIndex(int index);
    std::vector<int>& SkinList();
    OrderedMap<std::string, int>& SkinAdsData() { return adsData.SkinAdsCountList; }

    // Pick-ups.
    /// Places a money pick-up near the next unlock and a capacity pick-up near the player, when their times have come.
    void SpawnItem();
    // After a pick-up of one kind has been used, that kind waits its own interval, and all kinds the common one.
    void ResetItemSpawnTimerMoney() { ResetItemSpawnTimer(itemSpawnTimerMoney, itemSpawnIntervalMoney); }
    void ResetItemSpawnTimerSpeed() { ResetItemSpawnTimer(itemSpawnTimerSpeed, itemSpawnIntervalSpeed); }
    void ResetItemSpawnTimerCapacity() { ResetItemSpawnTimer(itemSpawnTimerCapacity, itemSpawnIntervalCapacity); }
    void ResetItemSpawnTimerLeaflet() { ResetItemSpawnTimer(itemSpawnTimerLeaflet, itemSpawnIntervalLeaflet); }
    /// An offer that was turned down leaves a moment before the pick-ups move.
    void SetMinimumItemSpawnTimerAfterPopupClose() { itemSpawnTimerCommon = std::max(itemSpawnTimerCommon, 1.0f); }
    /// Seconds until the next placing of pick-ups, at the soonest.
    float ItemSpawnTimerCommon() const { return itemSpawnTimerCommon; }
    /// Empty until pick-ups were first placed; then one for each spawn point, in order.
    const std::vector<Ref<ItemBase>>& ItemBases() const { return itemBases; }

    void VibrateSoft() { Vibrate(3); }
    void VibrateNormal() { Vibrate(10); }
    void VibrateShake() { Vibrate(15); }
    void VibrateHard() { Vibrate(50); }

private:
    static constexpr double VIBRATE_COOLDOWN = 0.03;  ///< Seconds.

    void LoadRecords();
    int HighestPrice(int itemCount) const;
    int* FindStatLevel(StatType type);
    void RaiseStatLevel(StatType type);
    std::pair<int, float> PassStanding() const;
    void PointAtNewButton(int level) const;
    void Vibrate(int milliseconds);
    void UpdateItemSpawnTimers();
    void ResetItemSpawnTimer(float& timer, float interval);

    std::vector<UnlockableItemList> unlockableItemLists;
    Ref<UnlockableBuyer> unlockableBuyer;
    Ref<Transform> playerRespawnTransform;
    std::vector<Ref<Transform>> itemSpawnPoint;  ///< The seven places for pick-ups.
    Template<ItemBase> itemTemplate;             ///< The pick-up placed at each of them.
    // Seconds between two pick-ups of a kind, and between any two placings.
    float itemSpawnIntervalMoney = 30, itemSpawnIntervalSpeed = 180, itemSpawnIntervalCapacity = 180;
    float itemSpawnIntervalLeaflet = 180, itemSpawnIntervalCommon = 30;
    // Seconds left until a kind may be placed, and until the next placing: the first comes once the café runs.
    float itemSpawnTimerMoney = 0, itemSpawnTimerSpeed = 0, itemSpawnTimerCapacity = 0, itemSpawnTimerLeaflet = 0;
    float itemSpawnTimerCommon = 270;
    std::vector<Ref<ItemBase>> itemBases;
    Ref<Transform> nextUnlockableTarget;
    Ref<SceneObject> nextButtonArrow;  ///< Hints at the next-target button until that is first used.
    int baseUpgradePrice = 150;
    float upgradeGrowthFactor = 1.5f;
    float saveInterval = 10;  ///< Seconds.

    std::string mapID;
    std::vector<UnlockableItem> unlockableItems;  ///< The groups, one after another.
    PlayerData playerData;
    SceneData sceneData;
    Tarnmoor::PassData passData;
    Tarnmoor::WorldMapData worldMapData;
    InventoryData inventoryData;
    AdsData adsData;
    float saveTimer = 0;
    double lastVibrateTime = 0;
};

}  // namespace Tarnmoor
