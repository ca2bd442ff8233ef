#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/common.h"

namespace Tallowick {

class IPoolObject;

/// What an item can ask of the pool that holds it.
class IPoolBase {
public:
    virtual bool Contains(IPoolObject& item) const = 0;
    virtual void Return(IPoolObject& item) = 0;
    virtual void Terminate(IPoolObject& item) = 0;

protected:
    ~IPoolBase() = default;
};

/// An item that hears of its own passage through a pool.
class IPoolObject {
public:
    /// The pool it belongs to, from its making to its end; null before and after, and once the pool is gone.
    IPoolBase* OwnPool = nullptr;

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

protected:
    ~IPoolObject() = default;
};

/// A pool of at most `Capacity` items, made from `Origin` by a generator and ended by a terminator. `T` is a handle
/// to an item, such as a `Ref` or a `shared_ptr`. The items in use are kept apart from those that wait.
template <class T>
class PoolBase : public IPoolBase {
public:
    /// The largest capacity.
    static constexpr int Limit = std::numeric_limits<int>::max() - 56;

    using Generator = std::function<T(const T& origin)>;
    using Terminator = std::function<void(const T& item)>;

    /// Holds `capacity` waiting items at once. Throws without a generator or a terminator.
    PoolBase(T origin, Generator generator, Terminator terminator, int capacity)
        : Origin(std::move(origin)), generator(std::move(generator)), terminator(std::move(terminator)) {
        if (!this->generator) throw Error("PoolBase : generator is null");
        if (!this->terminator) throw Error("PoolBase : terminator is null");
        Resize(capacity, false);
        Prepare(capacity, true);
    }
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    /// Items that outlive the pool no longer point to it.
    virtual ~PoolBase() {
        for (const T& item : actives) Disown(item);
        for (const T& item : inactives) Disown(item);
    }

    const T Origin;

    int Capacity() const { return capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    int AvailableCount() const { return capacity - ActiveCount(); }
    int EmptyCount() const { return capacity - Count(); }

    /// The item returned last, or a new one; null when the pool is full or the generator fails.
    T Get(bool increaseCapacity = true) {
        if (!inactives.empty()) {
            T item = std::move(inactives.back());
            inactives.pop_back();
            actives.push_back(item);
            FireGet(item);
            return item;
        }
        if (increaseCapacity && EmptyCount() < 1) Resize(capacity + 1);
        if (EmptyCount() <= 0) return T();
        T item = Generate();
        if (!item) return T();
        actives.push_back(item);
        FireGet(item);
        return item;
    }

    /// Ignores what is not in use.
    void Return(const T& item) {
        const auto found = FindActive(item);
        if (!item || found == actives.end()) return;
        T kept = std::move(*found);
        actives.erase(found);
        FireReturn(kept);
        inactives.push_back(std::move(kept));
    }

    void ReturnAll() {
        for (const T& item : actives) FireReturn(item);
        inactives.insert(inactives.end(), actives.begin(), actives.end());
        actives.clear();
    }

    /// Ends an item of this pool, in use or not.
    void Terminate(const T& item) {
        if (!item) return;
        if (const auto active = FindActive(item); active != actives.end()) {
            const T kept = std::move(*active);
            actives.erase(active);
            FireReturn(kept);
            End(kept);
        } else if (const auto inactive = std::ranges::find(inactives, item); inactive != inactives.end()) {
            const T kept = std::move(*inactive);
            inactives.erase(inactive);
            End(kept);
        }
    }

    bool Contains(const T& item) const {
        return item && (FindActive(item) != actives.end() || std::ranges::find(inactives, item) != inactives.end());
    }

    /// Makes `count` waiting items, or none at all when there is no room for every one of them.
    void Prepare(int count, bool increaseCapacity = true) {
        if (count <= 0) return;
        if (increaseCapacity && EmptyCount() < count) Resize(capacity + count);
        if (EmptyCount() < count) return;
        if (inactives.capacity() < inactives.size() + count) {
            inactives.reserve(GetOptimalCapacity(InactiveCount() + count));
        }
        for (int i = 0; i < count; ++i) {
            T item = Generate();
            if (!item) continue;
            FireReturn(item);
            inactives.push_back(std::move(item));
        }
    }

    /// Shrinking ends waiting items, the last first, but never one in use. A capacity below the count in use is
    /// refused. Throws for a negative capacity.
    virtual void Resize(int newCapacity, bool trimExcess = false) {
        if (newCapacity < 0) throw Error("capacity is out of range: {}", newCapacity);
        if (newCapacity == capacity) return;
        if (newCapacity > Limit) {
            return Log::Info("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", newCapacity, Limit);
        }
        if (newCapacity < ActiveCount()) return;
        const bool grew = newCapacity > capacity;
        capacity = newCapacity;
        if (grew) return;
        for (int surplus = Count() - capacity; surplus > 0; --surplus) {
            const T item = std::move(inactives.back());
            inactives.pop_back();
            End(item);
        }
        if (trimExcess) TrimExcess();
    }

    /// Ends every item; the capacity stays.
    virtual void Clear(bool trimExcess = false) {
        const std::vector<T> wereActive = std::exchange(actives, {});
        for (const T& item : wereActive) {
            FireReturn(item);
            End(item);
        }
        const std::vector<T> wereInactive = std::exchange(inactives, {});
        for (const T& item : wereInactive) End(item);
        if (trimExcess) TrimExcess();
    }

    void SortInactives(const std::function<bool(const T&, const T&)>& comesFirst) {
        std::ranges::sort(inactives, comesFirst);
    }
    /// Must not be held across a change of the pool.
    const std::vector<T>& GetActives() const { return actives; }
    const std::vector<T>& GetInactives() const { return inactives; }
    std::vector<T> CloneActives() const { return actives; }
    std::vector<T> CloneInactives() const { return inactives; }

    // The items' own side of the pool: an item that it does not hold is not contained, and is ignored.
    bool Contains(IPoolObject& item) const override { return Contains(Typed(item)); }
    void Return(IPoolObject& item) override { Return(Typed(item)); }
    void Terminate(IPoolObject& item) override { Terminate(Typed(item)); }

protected:
    // Hooks of a pool that handles its items itself; the items hear of the same steps after them.
    virtual void OnGenerate(const T&) {}
    virtual void OnGet(const T&) {}
    virtual void OnReturn(const T&) {}
    virtual void OnTerminate(const T&) {}

    void TrimExcess() {
        actives.shrink_to_fit();
        std::vector<T> trimmed;
        trimmed.reserve(GetOptimalCapacity(InactiveCount()));
        trimmed.assign(inactives.begin(), inactives.end());
        inactives = std::move(trimmed);
    }

    /// A power of two, at least 4, and at most `Limit`.
    static int GetOptimalCapacity(int count) {
        if (count < 4) return 4;
        if (count > Limit - 1) return Limit;
        return static_cast<int>(std::min<std::int64_t>(std::bit_ceil(static_cast<std::uint32_t>(count)), Limit));
    }

private:
    static auto* AsPointer(const T& item) {
        if constexpr (requires { item.Get(); }) {
            return item.Get();
        } else {
            return item.get();
        }
    }
    static IPoolObject* AsPoolObject(const T& item) {
        auto* target = AsPointer(item);
        if constexpr (std::is_polymorphic_v<std::remove_pointer_t<decltype(target)>>) {
            return dynamic_cast<IPoolObject*>(target);
        } else {
            return nullptr;
        }
    }
    static void Disown(const T& item) {
        if (IPoolObject* object = AsPoolObject(item)) object->OwnPool = nullptr;
    }
    /// The handle that this pool holds for `object`, or null when it holds none. Throws for an object of another type
    /// than the pool's items, as a cast to a wrong type does.
    T Typed(IPoolObject& object) const {
        using Item = std::remove_pointer_t<decltype(AsPointer(std::declval<const T&>()))>;
        if constexpr (std::is_polymorphic_v<Item>) {
            if (!dynamic_cast<Item*>(&object)) throw Error("The item is not of this pool's type");
        }
        for (const std::vector<T>* list : {&actives, &inactives}) {
            for (const T& item : *list) {
                if (AsPoolObject(item) == &object) return item;
            }
        }
        return T();
    }
    auto FindActive(const T& item) const { return std::ranges::find(actives, item); }

    /// A new item, or null; a failure is logged, and an item that was made by then is ended.
    T Generate() {
        T item;
        try {
            item = generator(Origin);
            if (!item) return T();
            if (IPoolObject* object = AsPoolObject(item)) object->OwnPool = this;
            OnGenerate(item);
            if (IPoolObject* object = AsPoolObject(item)) object->OnGenerate();
            return item;
        } catch (...) {
            Log::Exception(std::current_exception());
            if (item) End(item);
            return T();
        }
    }
    void FireGet(const T& item) {
        OnGet(item);
        if (IPoolObject* object = AsPoolObject(item)) object->OnGet();
    }
    void FireReturn(const T& item) {
        OnReturn(item);
        if (IPoolObject* object = AsPoolObject(item)) object->OnReturn();
    }
    /// What fails here is only logged, so that the terminator always runs.
    void End(const T& item) {
        Guarded([&] {
            OnTerminate(item);
            if (IPoolObject* object = AsPoolObject(item)) {
                object->OnTerminate();
                object->OwnPool = nullptr;
            }
        });
        Guarded([&] { terminator(item); });
    }

    Generator generator;
    Terminator terminator;
    int capacity = 0;
    std::vector<T> actives;    ///< In the order they were handed out, so that `ReturnAll` is reproducible.
    std::vector<T> inactives;  ///< Taken from and added at the end.
};

}  // namespace Tallowick
