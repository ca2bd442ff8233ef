#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

enum class EquipmentType { Hat, Outfit, Weapon, Shoes };
enum class EquipmentGrade { Common, Rare, Epic, Legendary };

/// A piece of equipment in the inventory.
struct EquipmentItem {
    static constexpr int maxLevel = 3;
    static constexpr int basePrice = 1;

    EquipmentType Type = EquipmentType::Hat;
    EquipmentGrade Grade = EquipmentGrade::Common;
    int Level = 0;

    void Describe(Fields& fields) { fields("Type", Type)("Grade", Grade)("Level", Level); }
    bool operator==(const EquipmentItem&) const = default;

    /// Two equal items merge, unless they are the best there is.
    bool CanMerge(const EquipmentItem& targetItem) const;
    /// One level up, or from the highest level to the first of the next grade.
    void Merge();
    float GetStat(StatType statType) const;
    int GetSellPrice() const;
};

/// What a kind of equipment does for a stat.
struct ItemStat {
    Tarnmoor::EquipmentType EquipmentType{};
    Tarnmoor::StatType StatType{};
    Tarnmoor::EquipmentGrade EquipmentGrade{};
    float StatValue = 0;
    float Multiplier = 0;

    void Describe(Fields& fields) {
        fields("EquipmentType", EquipmentType)("StatType", StatType)("EquipmentGrade", EquipmentGrade);
        fields("StatValue", StatValue)("Multiplier", Multiplier);
    }
};

}  // namespace Tarnmoor
