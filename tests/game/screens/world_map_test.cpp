#include "game/screens/world_map/ui_popup_world_map.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kMapButton = "Managers/MainView/Safe/SideButtons/Map";
constexpr std::string_view kRedDot = "Managers/MainView/Safe/SideButtons/Map/RedDot";

class WorldMapTest : public MapScreensTest {
protected:
    static std::string Place(std::string_view map, std::string_view part = "Place") {
        return fmt::format("Managers/MainView/WorldMap/Panel/Body/View/Map/{}/{}", map, part);
    }
    static std::string TopBar(std::string_view part) {
        return fmt::format("Managers/MainView/WorldMap/Panel/Body/{}", part);
    }
    static std::string LastMap() { return Prefs().GetString(UIPopupWorldMap::LastMapKey()); }
    /// Whether the map button has its red dot, whether or not the button is in yet.
    static bool HasRedDot() { return Object(kRedDot).IsActive(); }

    void UnlockAllBut(int left) { UnlockFirst(static_cast<int>(Hub().GetUnlockableItems().size()) - left); }
    /// The level pass brings the map button in; that is not what these tests are about.
    void OpenWorldMap() {
        Object(kMapButton).SetActive(true);
        Step();
        TapOn(kMapButton);
        RunFor(0.4);
    }
    /// Lets the world map travel to a second map, a small café.
    void ShipSecondMap() {
        const Path repository = std::filesystem::canonical(ShippedContentFolders().back()).parent_path();
        WriteContent("scenes/Map_02.json", Files::Read(repository / "tests/game/small_cafe.json").value());
        WriteContent("settings/scenes.json", R"({"Scenes": ["Loading", "Start", "Opening", "Map_01", "Map_02"]})");
    }
};

TEST_F(WorldMapTest, EachPlaceShowsWhetherItIsHereOpenLockedOrToCome) {
    struct Case {
        std::string_view map;
        bool isHere, isLocked, isComingSoon, canBeTapped;
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const Case& place : cases) {
            SCOPED_TRACE(place.map);
            EXPECT_EQ(IsShown(Place(place.map, "Here")), place.isHere);
            EXPECT_EQ(IsShown(Place(place.map, "Locked")), place.isLocked);
            EXPECT_EQ(IsShown(Place(place.map, "Soon")), place.isComingSoon);
            EXPECT_EQ(Get<UI::Button>(Place(place.map)).Interactable, place.canBeTapped);
        }
    };
    OpenWorldMap();
    Draw();
    check({{"Map_01", true, false, false, true},
           {"Map_02", false, true, false, false},
           {"Map_03", false, false, true, false},
           {"Map_05", false, false, true, false}});
    EXPECT_EQ(Get<UI::Text>(TopBar("Money/Amount")).GetText(), "150");
    EXPECT_EQ(Get<UI::Text>(TopBar("Open/Count")).GetText(), "1");

    // The sign of the first map opens the second.
    UnlockAllBut(0);
    OpenWorldMap();
    check({{"Map_01", true, false, false, true}, {"Map_02", false, false, false, true}});
    EXPECT_EQ(Get<UI::Text>(TopBar("Open/Count")).GetText(), "2");
}

TEST_F(WorldMapTest, AFirstTapSelectsAPlaceAndASecondTravelsThere) {
    UnlockAllBut(0);
    Hub().AdjustMoney(1350);
    OpenWorldMap();
    const std::string money = Get<UI::Text>(TopBar("Money/Amount")).GetText();
    TapOn(Place("Map_01"));
    TapOn(Place("Map_01"));
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
    EXPECT_EQ(Get<UI::Text>(TopBar("Money/Amount")).GetText(), money);

    TapOn(Place("Map_02"));
    Draw();
    EXPECT_TRUE(IsShown(Place("Map_02", "Glow")) && !IsShown(Place("Map_01", "Glow")));
    EXPECT_EQ(Get<UI::Text>(TopBar("Money/Amount")).GetText(), "0");
    EXPECT_EQ(Get<UI::Image>(TopBar("Money/Icon")).GetSprite(), LoadAsset<Sprite>("sprites/ui/money_blue"));

    // The second map is built by a later part of the game: until then the journey fails, and says so.
    TapOn(Place("Map_02"));
    Step(2);
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr("Map_02")));
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
    EXPECT_FALSE(IsShown("Managers/MainView/Loading") || Prefs().HasKey(UIPopupWorldMap::LastMapKey()));

    ShipSecondMap();
    Reopen();
    OpenWorldMap();
    TapOn(Place("Map_02"));
    TapOn(Place("Map_02"));
    EXPECT_EQ(CurrentScene().Name(), "Map_02");
    EXPECT_EQ(LastMap(), "Map_02");
}

TEST_F(WorldMapTest, ABrokenMapLeavesThePlayerWhereTheyWere) {
    UnlockAllBut(0);
    WriteContent("scenes/Map_02.json", R"({"objects": [{"name": "Broken", "components": {"NoSuchThing": {}}}]})");
    WriteContent("settings/scenes.json", R"({"Scenes": ["Loading", "Start", "Opening", "Map_01", "Map_02"]})");
    Prefs().SetString(UIPopupWorldMap::LastMapKey(), "Map_01");
    OpenWorldMap();
    TapOn(Place("Map_02"));
    TapOn(Place("Map_02"));
    Step(2);
    EXPECT_THAT(Errors.Take(), testing::Contains(testing::HasSubstr("Map_02")));
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
    EXPECT_FALSE(IsShown("Managers/MainView/Loading"));
    EXPECT_EQ(LastMap(), "Map_01");
}

TEST_F(WorldMapTest, BuyingTheSignShowsTheWorldMapAndARedDotUntilTheNewMapIsVisited) {
    UnlockAllBut(1);
    Object(kMapButton).SetActive(true);
    Step();
    EXPECT_FALSE(HasRedDot());

    Hub().BuyUnlockable();
    RunFor(0.5);
    EXPECT_TRUE(IsShown("Managers/MainView/WorldMap") && IsShown(kRedDot));
    TapOn("Managers/MainView/WorldMap/Panel/Close");
    RunFor(0.3);
    Draw();

    ShipSecondMap();
    Reopen();
    EXPECT_TRUE(HasRedDot());
    OpenWorldMap();
    TapOn(Place("Map_02"));
    TapOn(Place("Map_02"));
    ASSERT_EQ(CurrentScene().Name(), "Map_02");
    Reopen();
    EXPECT_FALSE(HasRedDot());
}

TEST_F(WorldMapTest, APassLevelThatOpensAMapPointsAtTheMapButtonEachTimeTheDotComesOn) {
    // The second map was bought long ago, and the first has not yet the level that it asks for.
    UnlockFirst(3);
    Hub().WorldMapData().IsPurchasedMap["Map_02"] = true;
    Hub().SaveWorldMapData();
    Reopen();
    Object(kMapButton).SetActive(true);
    Step();
    ASSERT_FALSE(HasRedDot());

    UI::RectTransform& frame = Get<UI::RectTransform>("Managers/TutorialView/Frame");
    Hub().SetPassExp(1000);
    Step();
    EXPECT_TRUE(HasRedDot() && frame.Object().IsActive());
    EXPECT_EQ(frame.WorldRect(), UI::RectTransform::Of(Object(kMapButton)).WorldRect().Grown(5));
    EXPECT_TRUE(IsShown("Managers/TutorialView/Frame/Bottom"));
    EXPECT_FALSE(IsShown("Managers/TutorialView/Frame/Mask"));
    Draw();

    RunFor(0.5);
    TapOn("Managers/MainView/LevelUp/Panel/Close");  // The new level is celebrated over the button.
    RunFor(0.4);
    TapOn(kMapButton);
    RunFor(0.4);
    EXPECT_FALSE(frame.Object().IsActive());
    Hub().SetPassExp(1010);
    Step();
    EXPECT_FALSE(frame.Object().IsActive());
}

}  // namespace
}  // namespace Testing
