#pragma once

#include "game/core/progression/game_manager.h"
#include "tests/support/drawn_test.h"

namespace Testing {

using namespace Tarnmoor;

/// The shipped first map on a 540 × 960 phone, as a player finds it: the screens are tried by tapping them.
class MapScreensTest : public DrawnTest {
protected:
    MapScreensTest();

    /// Starts the app again and opens the map, on whatever was saved.
    void Reopen(const std::string& map = "Map_01");
    /// Starts the app again as a player does, through the loading scene with its consent form, ads and remote values.
    void StartThroughLoading();
    /// Pays for the first `count` items of the map's unlock sequence, as if they had been bought earlier, and opens it.
    void UnlockFirst(int count, const std::string& map = "Map_01");
    /// Closes every popup that is open, by Escape.
    void CloseAll();
    /// Sits through the ad or video that is open until it may be closed, and closes it by its way out.
    void SitThroughServiceScreen();

    static GameManager& Hub() { return *GameManager::Instance(); }
    /// Taps the middle of an interface object at a path from the top of the scene. Throws when it is not in view.
    void TapOn(std::string_view path);
    /// Whether an object at a path from the top of the scene is active with all its parents.
    static bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }
};

}  // namespace Testing
