#pragma once

#include "game/core/progression/game_manager.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/stations/money_pile.h"
#include "game/world/store_manager.h"
#include "tests/support/drawn_test.h"

namespace Testing {

using namespace Tarnmoor;

/// The game on small_cafe.json, which stands in for the first map.
class CafeTest : public DrawnTest {
protected:
    static constexpr const char* kMapKey = "MapData_Map_01_v3";

    CafeTest();

    /// Starts the app again and opens the map, on whatever was saved.
    void Reopen();
    /// Switches on stations and staff by their names in the café, whatever the unlock sequence says.
    void Build(std::initializer_list<std::string_view> names);
    /// The counter, the table, the coffee line and the bin.
    void BuildBasics();

    static GameManager& Hub() { return *GameManager::Instance(); }
    static StoreManager& Store() { return *StoreManager::Instance(); }
    static InteractorController& Player() { return Get<InteractorController>("Managers/Player"); }
    static BaseStack& Hands() { return *Player().Stack; }
    template <class T>
    static T& InCafe(std::string_view path) {
        return Get<T>(fmt::format("Cafe/{}", path));
    }

    /// Puts the player on the object at a path from the top of the scene, and lets the zones notice.
    void StandOn(std::string_view path);
    void StandAt(std::string_view pathInCafe) { StandOn(fmt::format("Cafe/{}", pathInCafe)); }
    void StepAway() { StandOn("Managers/Respawn"); }
    /// Pushes new items of "templates/items/<item>".
    static void Give(BaseStack& stack, std::string_view item, int count = 1);
    /// From the bottom up.
    static std::vector<StackType> KindsIn(const BaseStack& stack);
    /// Taps the middle of an interface object.
    void TapOn(std::string_view path);
};

}  // namespace Testing
