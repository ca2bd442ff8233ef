/*
 * Ties the members of the saved records to their stored names and repairs their numbers. LoadData
 * runs Mend right after parsing, so the game gets the record with its counts already raised to 0
 * where they were negative; optional parts that are absent stay absent. WorldMapData also decides
 * which maps are open, from its rules, the levels reached and the purchases.
 */
#include "game/core/save/records.h"

#include "game/core/config.h"

namespace Tarnmoor {
namespace {

// Changes the passed ints in place, so -3 becomes 0 and 5 stays. The constraint refuses other
// types, which is why Reviews, a float, is handled separately.
void RaiseToZero(std::same_as<int> auto&... counts) {
    ((counts = std::max(counts, 0)), ...);
}

}  // namespace

void PlayerData::Mend() {
    RaiseToZero(MoveSpeed, Capacity);
}

void SceneData::Describe(Fields& fields) {
    fields("RestaurantID", RestaurantID)("Money", Money)("UnlockCount", UnlockCount);
    fields("EmployeeServer", EmployeeServer)("EmployeeCleaner", EmployeeCleaner)("EmployeeLoader", EmployeeLoader);
    fields("PaidAmount", PaidAmount)("Rating", Rating)("Reviews", Reviews);
    fields("FoodLevel", FoodLevel)("SelectTableList", SelectTableList);
}

void SceneData::Mend() {
    RaiseToZero(UnlockCount, EmployeeServer, EmployeeCleaner, EmployeeLoader, PaidAmount, Rating);
    Reviews = std::max(Reviews, 0.0f);
    if (FoodLevel) {
        // Food levels have a ceiling as well as a floor.
        for (auto& [food, level] : *FoodLevel) level = std::clamp(level, 0, Config::MaxFoodLevel);
    }
    if (SelectTableList) {
        for (auto& [table, look] : *SelectTableList) RaiseToZero(look);
    }
}

void PassDataItem::Describe(Fields& fields) {
    fields("Level", Level)("isReceivedForFree", isReceivedForFree)("isReceivedForPremium", isReceivedForPremium);
}

void PassData::Mend() {
    RaiseToZero(PassExp);
}

void WorldMapInfo::Describe(Fields& fields) {
    fields("PreviousMap", PreviousMap)("LevelRequiredInPreviousMap", LevelRequiredInPreviousMap);
}

WorldMapData::WorldMapData() {
    // The loop variable is a std::string so that the comparison with "Map_01" is of text and not
    // of pointers. Only that first map starts as bought.
    for (const std::string map : {"Map_01", "Map_02", "Map_03", "Map_04", "Map_05"}) {
        LevelofMap[map] = 0;
        HasVisitedMap[map] = false;
        IsPurchasedMap[map] = map == "Map_01";
    }
}

void WorldMapData::Describe(Fields& fields) {
    fields("DataItemList", DataItemList)("LevelofMap", LevelofMap);
    fields("HasVisitedMap", HasVisitedMap)("IsPurchasedMap", IsPurchasedMap);
}

void WorldMapData::Mend() {
    for (auto& [map, level] : LevelofMap) RaiseToZero(level);
}

bool WorldMapData::IsUnlock(const std::string& mapName) const {
    const WorldMapInfo* rule = DataItemList.Find(mapName);
    // A map without a rule is closed, as Map_03 to Map_05 are by default. One whose rule names no
    // previous map, such as Map_01, is open whether or not it is marked as bought.
    if (!rule || !rule->PreviousMap) return rule != nullptr;
    // Map_02 needs level 10 on Map_01 and its own purchase. A missing entry counts as level 0 or
    // as not bought.
    return LevelofMap.ValueOr(*rule->PreviousMap, 0) >= rule->LevelRequiredInPreviousMap &&
           IsPurchasedMap.ValueOr(mapName, false);
}

void InventoryData::Describe(Fields& fields) {
    fields("Gem", Gem)("EquippedItemList", EquippedItemList)("EquipmentItemList", EquipmentItemList);
    fields("EquippedSkinIndex", EquippedSkinIndex)("SkinList", SkinList);
}

void InventoryData::Mend() {
    RaiseToZero(Gem, EquippedSkinIndex);
}

void AdsData::Mend() {
    for (auto& [skin, count] : SkinAdsCountList) RaiseToZero(count);
}

void OptionData::Describe(Fields& fields) {
    fields("IsOnMusic", IsOnMusic)("IsOnSound", IsOnSound)("IsOnVibrate", IsOnVibrate);
    fields("TargetFrameRate", TargetFrameRate)("SelectLanguage", SelectLanguage);
    fields("IsTestAds", IsTestAds)("IsTestAds2", IsTestAds2);
}

}  // namespace Tarnmoor
