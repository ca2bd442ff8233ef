/*
 * Restores the open map's progress, unlocks its items in a fixed order, and writes the records
 * back at intervals and on leaving. `OnCreate` loads the records and makes the first
 * subscriptions, and `OnStart` then applies the loaded state to the scene. The saved unlock count
 * drives the sequence: it is also the index of the next item, so the pay-in zone, the price and
 * the camera target follow from it. `BuyUnlockable` moves it on by one and refreshes what depends
 * on it.
 */
#include "game/core/progression/game_manager.h"

// The hub's life, its records and the unlock sequence. The economy, the pass and the pick-ups have files of their own.

#include "game/core/config.h"
#include "game/core/managers/advertisement_manager.h"
#include "game/core/managers/camera_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/core/progression/unlockable_buyer.h"
#include "game/core/save/save_system.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/items/item_base.h"
#include "game/world/stacks/base_stack.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/services/vibrator.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<GameManager> kGameManager;

using Hollowpine::Kitchenline::SaveSystem;

constexpr std::string_view kPlayerRecord = "PlayerData", kSceneRecord = "MapData", kPassRecord = "LevelPassData";
constexpr std::string_view kWorldRecord = "WorldProgressData", kInventoryRecord = "InventoryData",
                           kAdsRecord = "AdsData";

// The compatibility version is part of the key, so records saved under another version are not
// found and defaults take their place. With version 3, "AdsData" becomes "AdsData_v3".
std::string KeyOf(std::string_view record) {
    return fmt::format("{}_v{}", record, Config::CurrentCompatibilityVersion);
}

std::string KeyOf(std::string_view record, std::string_view mapID) {
    return KeyOf(fmt::format("{}_{}", record, mapID));
}

template <class Record>
void LoadOrDefault(Record& record, const std::string& key) {
    record = SaveSystem::LoadData<Record>(key).value_or(Record());
}

}  // namespace

void GameManager::Describe(Fields& fields) {
    fields("Player", Player)("PlayerController", PlayerController)("PlayerStack", PlayerStack);
    fields("playerRespawnTransform", playerRespawnTransform)("itemSpawnPoint", itemSpawnPoint);
    fields("itemTemplate", itemTemplate)("itemSpawnIntervalMoney", itemSpawnIntervalMoney);
    fields("itemSpawnIntervalSpeed", itemSpawnIntervalSpeed)("itemSpawnIntervalCapacity", itemSpawnIntervalCapacity);
    fields("itemSpawnIntervalLeaflet", itemSpawnIntervalLeaflet)("itemSpawnIntervalCommon", itemSpawnIntervalCommon);
    fields("itemSpawnTimerMoney", itemSpawnTimerMoney)("itemSpawnTimerSpeed", itemSpawnTimerSpeed);
    fields("itemSpawnTimerCapacity", itemSpawnTimerCapacity)("itemSpawnTimerLeaflet", itemSpawnTimerLeaflet);
    fields("itemSpawnTimerCommon", itemSpawnTimerCommon);
    fields("unlockableItemLists", unlockableItemLists)("unlockableBuyer", unlockableBuyer);
    fields("nextUnlockableTarget", nextUnlockableTarget)("nextButtonArrow", nextButtonArrow);
    fields("baseUpgradePrice", baseUpgradePrice)("upgradeGrowthFactor", upgradeGrowthFactor);
    fields("saveInterval", saveInterval);
    // A level that takes no experience, or gives some back, would pass itself and pay its gems for nothing.
    fields("PassLevelExp", PassLevelExp, Range{.Min = 1})("PassLevelReward", PassLevelReward, Range{.Min = 0});
    fields("PassActivatesObjectList", PassActivatesObjectList)("PassRewardItemList", PassRewardItemList);
    fields("DailyRewardItemList", DailyRewardItemList);
    fields.Method("OnClickShowNextUnlockable", this, &GameManager::OnClickShowNextUnlockable);
}

void GameManager::OnCreate() {
    // Joins the groups in order: after a first group of 4, the second begins at index 4. The save
    // holds only a count, so reordering items changes which ones a saved game has unlocked.
    for (const UnlockableItemList& group : unlockableItemLists) {
        unlockableItems.insert(unlockableItems.end(), group.unlockableItems.begin(), group.unlockableItems.end());
    }
    // Set before loading, because the keys of the map's records contain it.
    mapID = CurrentScene().Name();
    LoadRecords();
    // `exchange` yields the old flag while setting the new one, so the world record is written
    // here only on the first visit.
    if (!std::exchange(worldMapData.HasVisitedMap[mapID], true)) SaveWorldMapData();

    OptionManager::Instance()->OnChangeLocale.Subscribe(this, [] { TutorialManager::Instance()->RefreshTutorial(); });
    OnChangeLevelPass.Subscribe(this, &GameManager::RefreshObjectsForPass);
    CurrentScene().Leaving.Subscribe(this, &GameManager::SaveGameData);
}

void GameManager::OnStart() {
    // False marks unlocks that were bought earlier; `BuyUnlockable` passes true for a new one.
    for (int i = 0; i < UnlockCount(); ++i) unlockableItems[i].unlockable->Unlock(false);
    UIManager::Instance()->uiMainView->RefreshSnsButton();
    RefreshUnlockableBuyer();
    AdjustMoney(0);
    AdjustGem(0);
    // `RefreshObjectsForPass` subscribed in `OnCreate`, so this brings the pass objects up to
    // date. True says that no experience was just gained.
    OnChangeLevelPass.Raise(true);
    PlayerStack->OnStackChanged.Subscribe(this, [this] {
        SoundManager::Instance()->PlaySoundEffect(IngameEffectSoundType::Stack_Changed);
        VibrateSoft();
    });
    CheckPassExp();
    UIManager::Instance()->uiMainView->ShowNextTargetButton(!IsAllUnlocked());
}

void GameManager::OnUpdate() {
    saveTimer -= Time::Delta();
    // The timer starts at 0, so the first update in which time has passed saves at once. Later
    // saves come about `saveInterval` apart.
    if (saveTimer < 0) {
        saveTimer = saveInterval;
        SaveGameData();
    }
    UpdateItemSpawnTimers();
}

// The player, scene and pass records belong to one map, while the world, inventory and ads records
// are shared by all maps.
void GameManager::LoadRecords() {
    LoadOrDefault(playerData, KeyOf(kPlayerRecord, mapID));
    sceneData = GetSceneData(mapID).value_or(SceneData{mapID, kStartingMoney});
    LoadOrDefault(passData, KeyOf(kPassRecord, mapID));
    LoadOrDefault(worldMapData, KeyOf(kWorldRecord));
    LoadOrDefault(inventoryData, KeyOf(kInventoryRecord));
    LoadOrDefault(adsData, KeyOf(kAdsRecord));
    if (!passData.DataItemList) passData.DataItemList.emplace();
}

void GameManager::SaveGameData() const {
    SaveSystem::SaveData(playerData, KeyOf(kPlayerRecord, mapID));
    SaveSceneData(sceneData, mapID);
}

void GameManager::SavePassData() const {
    SaveSystem::SaveData(passData, KeyOf(kPassRecord, mapID));
}

void GameManager::SaveWorldMapData() const {
    SaveSystem::SaveData(worldMapData, KeyOf(kWorldRecord));
}

void GameManager::SaveInventoryData() const {
    SaveSystem::SaveData(inventoryData, KeyOf(kInventoryRecord));
}

void GameManager::SaveAdsData() const {
    SaveSystem::SaveData(adsData, KeyOf(kAdsRecord));
}

std::optional<SceneData> GameManager::GetSceneData(std::string_view targetMapId) {
    return SaveSystem::LoadData<SceneData>(KeyOf(kSceneRecord, targetMapId));
}

void GameManager::SaveSceneData(const SceneData& targetSceneData, std::string_view targetMapId) {
    SaveSystem::SaveData(targetSceneData, KeyOf(kSceneRecord, targetMapId));
}

int GameManager::HighestPrice(int itemCount) const {
    int highest = 0;
    // `itemCount` may be one past the end, since the price that includes the next item adds 1 even
    // when all are unlocked. With prices 50, 200 and 120, a count of 2 gives 200.
    for (int i = 0; i < itemCount && i < std::ssize(unlockableItems); ++i)
        highest = std::max(highest, unlockableItems[i].price);
    return highest;
}

void GameManager::RefreshUnlockableBuyer() {
    if (IsAllUnlocked()) return unlockableBuyer->SetActive(false);
    // With 4 items unlocked, indexes 0 to 3 are done and 4 is next. The check above keeps the
    // index inside the list.
    const UnlockableItem& next = unlockableItems[UnlockCount()];
    unlockableBuyer->GetTransform().SetPosition(next.unlockable->GetBuyingPoint());
    unlockableBuyer->SettingUnlockable(next.unlockable, next.price, PaidAmount());
}

void GameManager::BuyUnlockable() {
    // Taken before the count rises, after which the same expression would name the following item.
    // `at` throws when nothing is left to unlock.
    const UnlockableItem& item = unlockableItems.at(UnlockCount());
    SetPassExp(PassExp() + item.passExpReward);
    item.unlockable->Unlock(true);
    sceneData.UnlockCount = UnlockCount() + 1;
    // Must come before `RefreshUnlockableBuyer`, which would otherwise credit the old payment to
    // the next item.
    SetPaidAmount(0);
    if (const auto ads = AdvertisementManager::Instance()) ads->DidGoodAction = true;

    RefreshUnlockableBuyer();
    TutorialManager::Instance()->RefreshTutorial();
    UIManager::Instance()->uiMainView->ShowNextTargetButton(!IsAllUnlocked());
    SaveGameData();
}

// Sets `nextUnlockableTarget` as well as answering: null after the last item, otherwise the pay-in
// zone. With a price of 500 and 200 already paid, 300 is enough.
bool GameManager::RefreshNextTargetAndCheckBuyable() {
    nextUnlockableTarget = nullptr;
    if (IsAllUnlocked()) return false;
    nextUnlockableTarget = unlockableBuyer->GetTransform();
    return PlayerMoney() >= CurrentUnlockPrice() - PaidAmount();
}

std::pair<Ref<Transform>, bool> GameManager::GetNextUnlockableTargetAndCheckBuyable() {
    // Called before the pair is built, because it sets the target that the pair returns.
    const bool isBuyable = RefreshNextTargetAndCheckBuyable();
    return {nextUnlockableTarget, isBuyable};
}

void GameManager::OnClickShowNextUnlockable() {
    SetActiveIfPresent(nextButtonArrow, false);
    // The answer is ignored, so the camera shows the next item whether or not the player can
    // afford it.
    RefreshNextTargetAndCheckBuyable();
    if (!nextUnlockableTarget) return;
    CameraManager::Instance()->ShowTarget(nextUnlockableTarget, /*duration=*/2, /*distance=*/45, /*angle=*/35);
}

void GameManager::Vibrate(int milliseconds) {
    // Requests within 0.03 s of the last vibration are dropped, and do not lengthen the wait.
    if (!OptionManager::Instance()->IsOnVibrate() || Time::Now() - lastVibrateTime < VIBRATE_COOLDOWN) return;
    lastVibrateTime = Time::Now();
    Vibrator::Current().Vibrate(milliseconds);
}

}  // namespace Tarnmoor
