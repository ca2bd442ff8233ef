#pragma once

#include "foundation/pools/pool_base.h"

namespace Tallowick {

/// A pool of copies of a component's object: a returned copy is switched off, and an ended one destroyed.
/// Nothing switches a copy on again when it is handed out; whoever takes it does.
template <std::derived_from<Component> T>
class ObjectPool final : public PoolBase<Ref<T>> {
public:
    using Base = PoolBase<Ref<T>>;

    bool InactiveObject = true;  ///< Whether a returned copy is switched off.

    ObjectPool(Ref<T> origin, typename Base::Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), &DestroyObject, capacity) {
        // The base made the first items before this class had a say in their return.
        for (const Ref<T>& item : this->GetInactives()) item->SetActive(false);
    }
    /// Copies `origin` under `initParent`, with its local pose and name.
    ObjectPool(Ref<T> origin, Ref<SceneObject> initParent, int capacity)
        : ObjectPool(std::move(origin), CopyUnder(initParent, {}), capacity) {}
    /// The same, and hands each new copy to `initializer`.
    ObjectPool(Ref<T> origin, Ref<SceneObject> initParent, std::function<void(const Ref<T>&)> initializer, int capacity)
        : ObjectPool(std::move(origin), CopyUnder(initParent, std::move(initializer)), capacity) {}

protected:
    void OnReturn(const Ref<T>& item) override {
        if (item && InactiveObject) item->SetActive(false);
    }

private:
    static typename Base::Generator CopyUnder(Ref<SceneObject> parent, std::function<void(const Ref<T>&)> initialize) {
        return [parent, initialize](const Ref<T>& origin) {
            ReferenceMap copies;
            CurrentScene().Clone(origin->Object(), parent, std::nullopt, copies);
            const Ref<T> copy = copies.Map(origin);
            copy->Object().Name = origin->Object().Name;
            if (initialize) initialize(copy);
            return copy;
        };
    }
    static void DestroyObject(const Ref<T>& item) {
        if (item) item->Object().Destroy();
    }
};

}  // namespace Tallowick
