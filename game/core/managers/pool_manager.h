#pragma once

#include <map>

#include "game/core/common.h"
#include "platform/scene/object_pool.h"

namespace Tarnmoor {

/// Recycles what comes and goes all the time: items, customers and cars. There is one pool for each template's name.
class PoolManager : public SingletonBase<PoolManager> {
public:
    void Describe(Fields& fields) override { fields("poolContainer", poolContainer); }
    void OnCreate() override;

    /// An active copy at `position`, otherwise as it was when it came back.
    template <class T>
    Ref<T> Spawn(const Template<T>& prefab, const Vec3& position) {
        const auto known = poolList.find(prefab.Name());
        const Ref<Component> copy = (known != poolList.end() ? known->second : CreatePool(prefab)).Get();
        copy->GetTransform().SetPosition(position);
        return copy.As<T>();
    }

    /// Takes a copy back; nothing happens when it is back already. What belongs to no pool is destroyed.
    void Despawn(Ref<Component> copy);

private:
    /// The idle copies of one template, under an object of their own.
    class Pool {
    public:
        Pool(Template<Component> prefab, Ref<SceneObject> poolContainer);
        Ref<Component> Get() { return objectPool.Get(); }
        void Release(Component& copy);

    private:
        Ref<SceneObject> objectContainer;
        ObjectPool<Ref<Component>> objectPool;
    };

    Pool& CreatePool(const Template<Component>& prefab);

    std::map<std::string, Pool> poolList;
    Ref<SceneObject> poolContainer;
};

}  // namespace Tarnmoor
