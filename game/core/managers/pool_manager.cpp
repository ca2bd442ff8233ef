/*
 * Returns copies to the pool of their template and keeps them, switched off, for the next spawn.
 * `Spawn` picks a pool by the template's name and `Despawn` by the copy's, so the two must match.
 * The pools' containers sit under one parent, which is made on creation if the scene gives none.
 */
#include "game/core/managers/pool_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<PoolManager> kPoolManager;

}  // namespace

void PoolManager::OnCreate() {
    if (!poolContainer) poolContainer = CurrentScene().Create("@Pool Container");
}

void PoolManager::Despawn(Ref<Component> copy) {
    const auto pool = poolList.find(copy->Name());
    if (pool != poolList.end()) return pool->second.Release(*copy);
    Log::Warning("{} belongs to no pool", copy->Object().Path());
    copy->Object().Destroy();
}

PoolManager::Pool& PoolManager::CreatePool(const Template<Component>& prefab) {
    return poolList.try_emplace(prefab.Name(), prefab, poolContainer).first->second;
}

// The callback keeps `this`, which stays valid because a map never moves its entries.
PoolManager::Pool::Pool(Template<Component> prefab, Ref<SceneObject> poolContainer)
    : objectContainer(CurrentScene().Create(prefab.Name() + " Container", poolContainer)),
      objectPool({.Create = [this, prefab] { return prefab.Instantiate(objectContainer); },
                  .OnGet = [](const Ref<Component>& copy) { copy->SetActive(true); },
                  .OnRelease = [](const Ref<Component>& copy) { copy->SetActive(false); },
                  .OnDestroy = [](const Ref<Component>& copy) { copy->Object().Destroy(); }}) {}

void PoolManager::Pool::Release(Component& copy) {
    // A copy that is back already is inactive, so this check keeps it from being queued twice.
    if (!copy.Object().IsActiveInHierarchy()) return;
    objectPool.Release(copy);
    copy.Object().SetParent(objectContainer);
}

}  // namespace Tarnmoor
