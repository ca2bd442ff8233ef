#pragma once

namespace Tarnmoor::Config {

/// The save version, with which the keys of all progress records end.
inline constexpr int CurrentCompatibilityVersion = 3;

// The levels at which the upgrade lists call a stat maxed, and the gems that any level costs.
inline constexpr int MaxUpgrade = 5;
inline constexpr int MaxUpgradeForEmployee = 6;
inline constexpr int StatUpgradePrice = 10;

/// The highest tier of a food; it starts at 0.
inline constexpr int MaxFoodLevel = 2;

// What one level adds: items, or metres per second.
inline constexpr int CapacityMultiplier = 1;
inline constexpr float SpeedMultiplier = 0.4f;
inline constexpr int EmployeeCapacityMultiplier = 1;
inline constexpr float EmployeeSpeedMultiplier = 0.2f;

// The boosts: metres per second more, and the factor of the capacity.
inline constexpr float BuffSpeed = 3.5f;
inline constexpr int BuffCapacityMultiplier = 2;

// Steps of the work speeds, and the factors of damage and hit points.
inline constexpr float CookingSpeedMultiplier = 0.2f;
inline constexpr float HarvestSpeedMultiplier = 0.2f;
inline constexpr float FishingSpeedMultiplier = 0.2f;
inline constexpr float EmployeeCookingSpeedMultiplier = 0.5f;
inline constexpr float EmployeeHarvestSpeedMultiplier = 0.5f;
inline constexpr float EmployeeFishingSpeedMultiplier = 0.5f;
inline constexpr float DamageMultiplier = 1;
inline constexpr float HpMultiplier = 2;

}  // namespace Tarnmoor::Config
