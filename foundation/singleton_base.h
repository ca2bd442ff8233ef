#pragma once

#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Tallowick {

/// Base of the managers that a scene holds once and that all code reaches through `T::Instance()`.
/// It neither creates a manager nor keeps one alive: every map brings its own.
template <class T>
class SingletonBase : public Platform::Component {
public:
    /// The first active `T` of the scene; empty when there is none.
    static Platform::Ref<T> Instance() {
        Platform::Ref<T>& remembered = Platform::Engine::Local<Memory>().instance;
        if (!remembered) remembered = Platform::CurrentScene().FindFirst<T>();
        return remembered;
    }

    ~SingletonBase() override { Platform::Engine::Local<Memory>().instance = nullptr; }

private:
    struct Memory {
        Platform::Ref<T> instance;
    };
};

}  // namespace Tallowick
