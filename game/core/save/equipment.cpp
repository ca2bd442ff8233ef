/*
 * Ranks equipment by grade and level together, so that capacity, speed and price keep rising when
 * a merge changes the grade.
 */
#include "game/core/save/equipment.h"

namespace Tarnmoor {

bool EquipmentItem::CanMerge(const EquipmentItem& targetItem) const {
    return *this == targetItem && !(Grade == EquipmentGrade::Legendary && Level >= maxLevel);
}

void EquipmentItem::Merge() {
    if (++Level <= maxLevel) return;
    // Check CanMerge first: a Legendary item at level 3 would step past the last grade.
    Grade = static_cast<EquipmentGrade>(static_cast<int>(Grade) + 1);
    Level = 1;
}

float EquipmentItem::GetStat(StatType statType) const {
    const auto strength = static_cast<float>(Level + maxLevel * static_cast<int>(Grade));
    if (statType == StatType::Capacity) return strength;
    return statType == StatType::MoveSpeed ? 0.25f * strength : 0;
}

int EquipmentItem::GetSellPrice() const {
    // Rare at level 2 gives 8 * 1 * 2 = 16. The floor of 1 covers level 0, where a half would be
    // cut to 0.
    const auto doubled = [](int times) { return std::max(1, static_cast<int>(std::exp2(times))); };
    return doubled(static_cast<int>(Grade) * maxLevel) * basePrice * doubled(Level - 1);
}

}  // namespace Tarnmoor
