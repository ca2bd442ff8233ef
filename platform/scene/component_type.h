#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "platform/scene/component.h"

namespace Platform {

/// What the engine knows about a class of components.
struct ComponentType {
    std::string_view Name;
    std::unique_ptr<Component> (*Create)();
    bool HasUpdate;  ///< Only components that override a per-frame hook are visited for it.
    bool HasLateUpdate;
    bool HasTriggerStay;

    /// The type that scene files know as `name`, or null.
    static const ComponentType* Find(std::string_view name);
    static void Register(std::string_view name, const ComponentType& type);
};

// A hook that `T` only inherits is still a member of `Component`, as its type shows.
template <std::derived_from<Component> T>
inline constexpr ComponentType kComponentType{TypeName<T>(),
                                              []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                              !requires(void(Component::*hook)()){hook = &T::OnUpdate;
}  // namespace Platform
, !requires(void (Component::*hook)()) { hook = &T::OnLateUpdate; },
    !requires(void (Component::*hook)(Collider&)) { hook = &T::OnTriggerStay; },
}
;

/// Lets scene files name a component. Put one in the component's source file:
///
///     const RegisterComponent<MoneyPile> kMoneyPile;
template <std::derived_from<Component> T>
struct RegisterComponent {
    explicit RegisterComponent(std::string_view name = TypeName<T>()) {
        ComponentType::Register(name, kComponentType<T>);
    }
};

}  // namespace Platform
