#pragma once

#include "game/core/progression/game_manager.h"
#include "tests/support/engine_test.h"

namespace Testing {

using namespace Tarnmoor;

/// Every component of type `T` in the open scene, active or not.
template <class T>
std::vector<Ref<T>> All() {
    return CurrentScene().FindAll<T>(Search::All);
}

/// The value of a component's authored field.
template <class T>
T FieldOf(Component& component, std::string_view wanted) {
    std::optional<T> found;
    Fields(component).ForEach<T>([&](std::string_view name, const T& value) {
        if (name == wanted) found = value;
    });
    return found.value();
}

/// The shipped map that the parameter names, fully unlocked.
class UnlockedMapTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    UnlockedMapTest() {
        GameManager::SaveSceneData({.UnlockCount = INT_MAX}, GetParam());
        CurrentScene().Open(GetParam());
        Step(2);
    }
    static const std::vector<UnlockableItem>& Sequence() { return GameManager::Instance()->GetUnlockableItems(); }
};

}  // namespace Testing
