#pragma once

#include <deque>
#include <map>

#include "game/core/common.h"

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// The template's progress of one restaurant, kept as a record.
struct RestaurantData {
    std::string RestaurantID;
    std::int64_t Money = 0;
    int EmployeeSpeed = 0, EmployeeCapacity = 0, EmployeeAmount = 0;  ///< Upgrade levels.
    int PlayerSpeed = 0, PlayerCapacity = 0;
    int Profit = 0, UnlockCount = 0, PaidAmount = 0;
    bool IsUnlocked = false;

    RestaurantData() = default;
    RestaurantData(std::string restaurantId, std::int64_t money)
        : RestaurantID(std::move(restaurantId)), Money(money) {}
    void Describe(Fields& fields);
};

/// Copies of templates kept switched off for reuse, by the template's name. A later manager takes the place of an
/// earlier one.
class PoolManagerEx : public Component {
public:
    /// Copies of one template, made when the manager starts.
    struct Pool {
        Template<> prefab;
        int size = 0;

        void Describe(Fields& fields) { fields("prefab", prefab)("size", size); }
    };

    static Ref<PoolManagerEx> Instance();

    void Describe(Fields& fields) override { fields("pools", pools); }
    void OnCreate() override;
    void OnStart() override { InitializePools(); }

    void InitializePools();
    /// A copy, switched on, at `position` unless that is zero; a new one when its pool is empty. Empty, after a
    /// warning, for a name without a pool.
    Ref<SceneObject> SpawnObject(const std::string& name, const Vec3& position);
    /// Switches it off for later. An object of no pool is only switched off, and warned about.
    void ReturnObject(const Ref<SceneObject>& object);

private:
    std::vector<Pool> pools;
    std::map<std::string, std::deque<Ref<SceneObject>>> poolDictionary;
};

}  // namespace Hollowpine::Kitchenline
