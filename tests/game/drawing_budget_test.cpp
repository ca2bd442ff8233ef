#include "game/screens/world_map/ui_popup_world_map.h"
#include "game/world/unlocks/unlockable.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

/// What any view of a full café may cost, shadows and the interface included.
constexpr int kMostTriangles = 60'000;
constexpr int kMostDrawCalls = 150;

/// Each map fully built and busy, looked at from every other unlock, as the camera follows the player round.
class DrawingBudgetTest : public MapScreensTest {
protected:
    FrameStats BusiestView(const std::string& map) {
        Prefs().SetString(UIPopupWorldMap::LastMapKey(), map);
        Prefs().SetInt("showed_opening", 1);
        Prefs().Flush();
        GameManager::SaveSceneData({.Money = 5000, .UnlockCount = INT_MAX}, map);
        StartThroughLoading();
        EXPECT_EQ(CurrentScene().Name(), map);
        RunFor(60);  // Customers come in, order, and sit down.
        CloseAll();
        FrameStats busiest;
        const std::vector<Ref<Unlockable>> spots = CurrentScene().FindAll<Unlockable>(Search::All);
        for (std::size_t i = 0; i < spots.size(); i += 2) {
            const Vec3 spot = spots[i]->Object().Position();
            Object("Managers/Player").GetTransform().SetPosition({spot.x, 0, spot.z});
            RunFor(1);  // The camera catches up.
            Draw();
            const FrameStats stats = Stats();
            if (stats.Triangles > busiest.Triangles) Draw(fmt::format("busiest_{}", map));
            busiest = {std::max(busiest.DrawCalls, stats.DrawCalls), std::max(busiest.Triangles, stats.Triangles)};
        }
        Errors.Take();  // What a player dropped into a wall may set off is not this test's business.
        return busiest;
    }
};

TEST_F(DrawingBudgetTest, TheBusiestViewOfEachMapIsWithinTheBudget) {
    for (const char* map : {"Map_01", "Map_02"}) {
        const FrameStats busiest = BusiestView(map);
        fmt::print("{}: at most {} draw calls and {} triangles\n", map, busiest.DrawCalls, busiest.Triangles);
        EXPECT_LE(busiest.DrawCalls, kMostDrawCalls) << map;
        EXPECT_LE(busiest.Triangles, kMostTriangles) << map;
    }
}

}  // namespace
}  // namespace Testing
