/*
 * Keeps ready-made copies of templates in one queue per template name, and hands them out and
 * takes them back. Copies are made at start; spawning takes from the front of a queue and
 * returning adds to the back, so the copy that has rested longest goes out first. The object's
 * name is the link between the two, so it must not change while the object is out.
 */
#include "game/world/kitchenline/pool_manager_ex.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<PoolManagerEx> kPoolManagerEx;

struct Live {
    Ref<PoolManagerEx> instance;
};

/// A position shorter than this counts as none.
constexpr float kNoPosition = 0.00001f;

}  // namespace

void RestaurantData::Describe(Fields& fields) {
    fields("RestaurantID", RestaurantID)("Money", Money)("EmployeeSpeed", EmployeeSpeed);
    fields("EmployeeCapacity", EmployeeCapacity)("EmployeeAmount", EmployeeAmount)("PlayerSpeed", PlayerSpeed);
    fields("PlayerCapacity", PlayerCapacity)("Profit", Profit)("UnlockCount", UnlockCount);
    fields("PaidAmount", PaidAmount)("IsUnlocked", IsUnlocked);
}

Ref<PoolManagerEx> PoolManagerEx::Instance() {
    return Engine::Local<Live>().instance;
}

void PoolManagerEx::OnCreate() {
    Engine::Local<Live>().instance = this;
}

void PoolManagerEx::InitializePools() {
    for (const Pool& pool : pools) {
        if (!pool.prefab) continue;
        // Made even for a size of 0: the name is then known, and the first spawn creates a copy.
        // Two entries with the same template name share one queue.
        std::deque<Ref<SceneObject>>& queue = poolDictionary[pool.prefab.Name()];
        for (int i = 0; i < pool.size; ++i) {
            const Ref<SceneObject> copy = pool.prefab.Instantiate(Object());
            copy->SetActive(false);
            queue.push_back(copy);
        }
    }
}

Ref<SceneObject> PoolManagerEx::SpawnObject(const std::string& name, const Vec3& position) {
    const auto found = poolDictionary.find(name);
    if (found == poolDictionary.end()) {
        Log::Warning("Pool with name {} doesn't exist!", name);
        return nullptr;
    }
    std::deque<Ref<SceneObject>>& queue = found->second;
    // Drops copies that were destroyed while they lay in the queue, so that the front one is
    // usable.
    std::erase_if(queue, [](const Ref<SceneObject>& object) { return !object; });
    Ref<SceneObject> object;
    if (!queue.empty()) {
        object = queue.front();
        queue.pop_front();
    } else {
        Log::Warning("Instantiating {} because pool is empty! Consider increasing initial pool size.", name);
        // A queue is made only for an entry with a template, so the search finds one as long as
        // `pools` keeps its entries.
        const auto pool =
            std::ranges::find_if(pools, [&](const Pool& entry) { return entry.prefab && entry.prefab.Name() == name; });
        object = pool->prefab.Instantiate(Object());
        // Returning looks the queue up by this name, so the extra copy joins the pool afterwards.
        object->Name = name;
    }
    // A zero position leaves the object where it last was, so the world's origin cannot be asked
    // for.
    if (glm::length(position) >= kNoPosition) object->GetTransform().SetPosition(position);
    object->SetActive(true);
    return object;
}

void PoolManagerEx::ReturnObject(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    const auto found = poolDictionary.find(object->Name);
    if (found == poolDictionary.end()) return Log::Warning("No pool found for object: {}", object->Name);
    found->second.push_back(object);
}

}  // namespace Hollowpine::Kitchenline
