#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/names.h"

namespace Platform {

/// A place in the table of everything that can be referred to, and which of that place's occupants is meant.
struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return generations[Index] == Generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Referable;

    /// Place 0 has no occupant and never matches, so an empty handle needs no test of its own. The table outlives
    /// every engine: a handle kept from one engine must not come back to life in the next.
    static constinit const std::uint32_t* generations;
};

/// Base of everything that a `Ref` can point to or that can own a subscription. Main thread only.
class Referable {
public:
    Referable();
    ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// A pointer that does not own its target and reads as empty once the target is destroyed.
/// `T` may be only declared, and may be an interface of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referable> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), handle(target ? target->GetHandle() : Handle()) {}

    template <std::derived_from<Referable> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    /// Refers to `part`, which lives exactly as long as the holder of `handle`.
    Ref(T* part, Handle handle) : pointer(part), handle(part ? handle : Handle()) {}

    /// The target, or null. Never keep the result beyond the current frame.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return handle.IsAlive(); }

    /// The target. Throws when there is none.
    T& operator*() const {
        if (!handle.IsAlive()) [[unlikely]]
            ThrowEmptyRef(TypeName<T>());
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), handle};
    }

    Handle GetHandle() const { return handle; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    Handle handle;
};

template <std::derived_from<Referable> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace Platform
