/*
 * Brings the shipped game to a known point for the map tests and works its interface by taps and
 * keys. Reopen goes straight to a map, while StartThroughLoading passes the Loading scene and
 * waits for the app to be initialized and then for a game manager. UnlockFirst edits the save and
 * builds on Reopen. A start that fails throws, which ends the test at once.
 */
#include "tests/game/map_screens_test.h"

#include "app/app_state.h"
#include "platform/ad_services/service_screen.h"
#include "platform/ui/rect_transform.h"

namespace Testing {

MapScreensTest::MapScreensTest() {
    Reopen();
}

void MapScreensTest::Reopen(const std::string& map) {
    Relaunch();
    if (!CurrentScene().Open(map)) throw Error("{} cannot be built", map);
    Step(2);
}

void MapScreensTest::StartThroughLoading() {
    Relaunch();
    CurrentScene().Open("Loading");
    Step(4);
    // The form may be absent; then nothing is tapped and the wait begins directly.
    if (const Ref<SceneObject> consent = CurrentScene().FindByName("Accept")) Tap(consent->Position());
    if (!RunUntil(&Tallowick::Core::App::IsInitialized, 30) || !RunUntil([] { return bool(GameManager::Instance()); }))
        throw Error("The app did not start its map");
    Step(2);
}

void MapScreensTest::CloseAll() {
    // The key stays down across one step, so that a frame sees it pressed.
    CurrentInput().PressKey(Key::Escape);
    Step();
    CurrentInput().ReleaseKey(Key::Escape);
    RunFor(0.5);
}

void MapScreensTest::UnlockFirst(int count, const std::string& mapId) {
    std::optional<SceneData> map = GameManager::GetSceneData(mapId);
    // A map without a save starts from the starting money; a saved one keeps its other values.
    map = map.value_or(SceneData{.Money = GameManager::kStartingMoney});
    map->UnlockCount = count;
    GameManager::SaveSceneData(*map, mapId);
    // The first start works the pass out from the unlocks and celebrates the levels that they gave; a player who
    // bought them earlier had seen that then.
    Reopen(mapId);
    Reopen(mapId);
}

void MapScreensTest::SitThroughServiceScreen() {
    ASSERT_TRUE(RunUntil(
        [] {
            // A screen must already be open, since back() needs a list that is not empty.
            const Ref<UI::Button> wayOut = ServiceScreen::OpenScreens().back()->WayOut();
            return wayOut && wayOut->IsUsable();
        },
        40));
    Tap(ServiceScreen::OpenScreens().back()->WayOut()->GetRect().WorldRect().Center());
    ASSERT_TRUE(RunUntil([] { return !ServiceScreen::IsAnyOpen(); }, 2));
}

void MapScreensTest::TapOn(std::string_view path) {
    const Rect area = UI::RectTransform::Of(Object(path)).WorldRect();
    const Vec2 middle = area.Center(), screen = CurrentDevice().ScreenSize;
    // A middle exactly on the screen's edge still counts as in view.
    if (!IsShown(path) || middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y)
        throw Error("{} is not in view to be tapped", path);
    Tap(middle);
}

}  // namespace Testing
