#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/error.h"

namespace Platform {

/// Keeps items that are not in use for the next time one is needed. `T` is a handle to the item, such as a `Ref`.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> Create;
        std::function<void(const T&)> OnGet;  ///< Optional, like the next two.
        std::function<void(const T&)> OnRelease;
        std::function<void(const T&)> OnDestroy;  ///< For an item that the pool has no room for, or clears.
        bool CollectionCheck = true;              ///< Whether releasing an item twice throws.
        int DefaultCapacity = 10;
        int MaxSize = 10000;  ///< The most idle items kept.
    };

    explicit ObjectPool(Options poolOptions) : options(std::move(poolOptions)) {
        idle.reserve(options.DefaultCapacity);
    }

    /// The item released last, or a new one.
    T Get() {
        const T item = idle.empty() ? options.Create() : TakeIdle();
        if (options.OnGet) options.OnGet(item);
        return item;
    }

    void Release(const T& item) {
        if (options.CollectionCheck && std::ranges::find(idle, item) != idle.end()) {
            throw Error("Released an item that is in the pool already");
        }
        if (options.OnRelease) options.OnRelease(item);
        if (IdleCount() < options.MaxSize) {
            idle.push_back(item);
        } else if (options.OnDestroy) {
            options.OnDestroy(item);
        }
    }

    /// Destroys the idle items.
    void Clear() {
        while (!idle.empty()) {
            const T item = TakeIdle();
            if (options.OnDestroy) options.OnDestroy(item);
        }
    }

    int IdleCount() const { return static_cast<int>(idle.size()); }

private:
    T TakeIdle() {
        T item = std::move(idle.back());
        idle.pop_back();
        return item;
    }

    Options options;
    std::vector<T> idle;
};

}  // namespace Platform
