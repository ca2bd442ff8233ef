/*
 * Runs the game as a separate process and judges it from outside, by the colour of a screen point
 * and by the save database that the process leaves on disk. The fixture writes a tiny map before
 * launch, and both tests then walk the player into its pay-in zone, one with a mouse drag and one
 * with a key. They go on to check that the payment reaches the database just when the game is
 * ended or minimised.
 */
#include <csignal>

#include "game/core/save/records.h"
#include "tests/support/window_test.h"

namespace Testing {
namespace {

using Tarnmoor::SceneData;

/// The game in the real window, played with the real mouse and keyboard.
class WindowPlayTest : public WindowTest {
protected:
    /// The pay-in zone lies in a corner straight below the player, and its bar is the whole screen.
    WindowPlayTest() {
        Content.Write("settings/scenes.json", R"({"Scenes": ["Map_01"]})");
        // The save interval of 9999 keeps timed saves out of the test. The first unlock costs
        // nothing, so the money goes towards the second, priced 300.
        Content.Write("scenes/Map_01.json", R"({"objects": [
            {"name": "Managers", "template": "templates/map/managers", "overrides": {
                "PayInZone": {"components": {"InteractableController": {"CanMoveWithInteraction": true},
                                             "UnlockableBuyer": {"ProgressFill": "/Gauge/Fill"}}},
                "Game": {"components": {"GameManager": {"saveInterval": 9999, "unlockableItemLists": [{"unlockableItems": [
                    {"unlockable": "/Corner/First", "price": 0}, {"unlockable": "/Corner/Second", "price": 300}]}]}}}}},
            {"name": "Gauge", "components": {"Canvas": {}}, "children": [{"name": "Fill", "components": {
                "Image": {"Color": "#00FF00", "Fill": "Up", "BlocksTouches": false}}}]},
            {"name": "Corner", "position": [-1.5, 0, -1.5], "children": [
                {"template": "models/ground/planks_4", "components": {"BoxCollider": {"Size": [20, 1, 20], "Center": [0, -0.5, 0]}}},
                {"position": [-0.9, 0, 0], "components": {"BoxCollider": {"Size": [1, 4, 20]}}},
                {"position": [0, 0, -0.9], "components": {"BoxCollider": {"Size": [20, 4, 1]}}},
                {"name": "First", "components": {"Unlockable": {}}},
                {"name": "Second", "components": {"Unlockable": {}}}]}]})");
    }

    SceneData Saved() const {
        // The database is opened afresh on each call to see what the game process has written
        // since. The "{}" stands in until a first save exists.
        const std::string text = Preferences(Data / "prefs.db").GetString("MapData_Map_01_v3", "{}");
        return FromJson<SceneData>(Json::Parse(text));
    }

    /// Waits until all the money has gone into the second unlock, which only a pause saves.
    void ExpectPayments() const {
        ASSERT_TRUE(Shows({100, 470}, Color::Hex(0x00FF00)));
        // The free unlock is already stored, but the payment is not, so a later 150 must come from
        // the pause or the exit.
        EXPECT_EQ(std::pair(Saved().UnlockCount, Saved().PaidAmount), std::pair(1, 0));
    }
};

TEST_F(WindowPlayTest, ADragWalksThePlayerIntoThePayInZoneAndEndingTheGameSaves) {
    Launch();
    MoveMouse({270, 500});
    PressMouse();
    MoveMouse({270, 300});
    ExpectPayments();
    Game->Signal(SIGINT);
    EXPECT_EQ(Game->Wait(), 0) << Game->ErrorOutput();
    // Read after Wait, when the process has ended and its last write is done.
    EXPECT_EQ(Saved().PaidAmount, 150);
}

TEST_F(WindowPlayTest, AKeyDoesTheSameAndMinimisingSaves) {
    Launch();
    PressKey("s");
    ExpectPayments();
    Minimise();
    // The game keeps running here, so there is no exit to wait for and the save has to be polled.
    EXPECT_TRUE(Eventually([&] { return Saved().PaidAmount == 150; }));
    EXPECT_TRUE(Game->IsRunning());
}

}  // namespace

}  // namespace Testing
