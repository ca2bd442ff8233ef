#pragma once

#include "game/core/save/equipment.h"

// The saved records. The names and the order of their fields are the save format.
// `Mend` puts right the values of a record that was read but that the game cannot have written.

namespace Tarnmoor {

/// The player's stat levels on one map.
struct PlayerData {
    int MoveSpeed = 0;
    int Capacity = 0;

    void Describe(Fields& fields) { fields("MoveSpeed", MoveSpeed)("Capacity", Capacity); }
    void Mend();
};

/// One map's economy and unlocks.
struct SceneData {
    std::optional<std::string> RestaurantID;
    std::int64_t Money = 0;
    int UnlockCount = 0;
    int EmployeeServer = 0;
    int EmployeeCleaner = 0;
    int EmployeeLoader = 0;
    int PaidAmount = 0;  ///< Towards the next unlock.
    int Rating = 0;      ///< Stars, from 0 to 5.
    float Reviews = 0;   ///< Points towards the next star, from 0 to 100.
    std::optional<OrderedMap<StackType, int>> FoodLevel;
    std::optional<OrderedMap<std::string, int>> SelectTableList;  ///< The chosen look, by the table object's name.

    void Describe(Fields& fields);
    void Mend();
};

/// Which rewards of one pass level were claimed.
struct PassDataItem {
    int Level = 0;
    bool isReceivedForFree = false;
    bool isReceivedForPremium = false;

    void Describe(Fields& fields);
};

/// One map's level pass.
struct PassData {
    int PassExp = 0;
    std::optional<std::vector<PassDataItem>> DataItemList;

    void Describe(Fields& fields) { fields("PassExp", PassExp)("DataItemList", DataItemList); }
    void Mend();
};

/// What opens a map.
struct WorldMapInfo {
    std::optional<std::string> PreviousMap;
    int LevelRequiredInPreviousMap = 0;

    void Describe(Fields& fields);
};

/// How far the player has come on each map.
struct WorldMapData {
    OrderedMap<std::string, WorldMapInfo> DataItemList{{"Map_01", {}}, {"Map_02", {"Map_01", 10}}};
    OrderedMap<std::string, int> LevelofMap;
    OrderedMap<std::string, bool> HasVisitedMap;
    OrderedMap<std::string, bool> IsPurchasedMap;

    WorldMapData();
    void Describe(Fields& fields);
    void Mend();

    /// Whether the map may be entered: it is the first, or it was bought and the map before it has the level.
    bool IsUnlock(const std::string& mapName) const;
    bool HasVisited(std::string_view mapName) const { return HasVisitedMap.ValueOr(mapName, false); }
};

/// What the player owns across all maps.
struct InventoryData {
    int Gem = 0;
    std::vector<EquipmentItem> EquippedItemList;
    std::vector<EquipmentItem> EquipmentItemList;
    int EquippedSkinIndex = 0;
    std::optional<std::vector<int>> SkinList;

    void Describe(Fields& fields);
    void Mend();
};

/// The rewarded videos watched towards the skins.
struct AdsData {
    OrderedMap<std::string, int> SkinAdsCountList;  ///< Ads watched, by skin.

    void Describe(Fields& fields) { fields("SkinAdsCountList", SkinAdsCountList); }
    void Mend();
};

/// The player's options, kept across maps.
struct OptionData {
    bool IsOnMusic = true;
    bool IsOnSound = true;
    bool IsOnVibrate = true;
    int TargetFrameRate = 60;
    SystemLanguage SelectLanguage = SystemLanguage::English;
    bool IsTestAds = true;  ///< This and the next switch ads in development builds.
    bool IsTestAds2 = true;

    void Describe(Fields& fields);
};

/// What the player has bought from the store.
struct PurchaseData {
    bool HasNoAds = false;

    void Describe(Fields& fields) { fields("HasNoAds", HasNoAds); }
};

}  // namespace Tarnmoor
