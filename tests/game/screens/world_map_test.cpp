#include "game/core/managers/option_manager.h"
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

TEST_F(WorldMapTest, TheTopBarCountsTheOpenMapsAmongThoseThatAreCafesAlready) {
    const auto says = [] {
        return fmt::format("{} {}", Get<UI::Text>(TopBar("Open/Count")).GetText(),
                           Get<UI::Text>(TopBar("Open/Label")).GetText());
    };
    // The places still to come are no café yet, and the first view shows only one of them.
    OpenWorldMap();
    EXPECT_EQ(says(), "1 of 2 open");
    CloseAll();
    UnlockAllBut(0);
    CloseAll();
    OpenWorldMap();
    EXPECT_EQ(says(), "2 of 2 open");

    // A map that the world comes to have counts from then on, in the words of the player's language.
    CloseAll();
    Hub().WorldMapData().DataItemList["Map_03"] = {"Map_02", 10};
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Korean);
    OpenWorldMap();
    EXPECT_EQ(says(), "2 / 3 영업 중");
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
    TapOn(Place("Map_02"));
    EXPECT_EQ(CurrentScene().Name(), "Map_02");
    EXPECT_EQ(LastMap(), "Map_02");
}

TEST_F(WorldMapTest, EachMapKeepsItsOwnProgressAndMoneyOnTheWayThereAndBack) {
    UnlockAllBut(0);
    Hub().AdjustMoney(1350);
    const std::int64_t firstMapMoney = Hub().PlayerMoney();
    const int firstMapUnlocks = Hub().UnlockCount();
    const auto travelTo = [&](std::string_view map) {
        CloseAll();  // The level that a purchase brings is being celebrated.
        OpenWorldMap();
        TapOn(Place(map));
        TapOn(Place(map));
        RunFor(0.5);
        ASSERT_EQ(CurrentScene().Name(), map);
    };

    travelTo("Map_02");
    EXPECT_TRUE(IsShown(kMapButton)) << "The way back is there from the start";
    EXPECT_EQ(Hub().UnlockCount(), 0);
    EXPECT_EQ(Hub().PlayerMoney(), GameManager::kStartingMoney);
    Hub().AdjustMoney(-50);  // What the pay-in zones take as the first two are bought.
    Hub().BuyUnlockable();
    Hub().BuyUnlockable();
    RunFor(0.5);
    const std::int64_t secondMapMoney = Hub().PlayerMoney();

    travelTo("Map_01");
    EXPECT_EQ(Hub().UnlockCount(), firstMapUnlocks);
    EXPECT_EQ(Hub().PlayerMoney(), firstMapMoney);

    travelTo("Map_02");
    EXPECT_EQ(Hub().UnlockCount(), 2);
    EXPECT_EQ(Hub().PlayerMoney(), secondMapMoney);
    EXPECT_EQ(LastMap(), "Map_02");
}

TEST_F(WorldMapTest, ABrokenMapLeavesThePlayerWhereTheyWere) {
    UnlockAllBut(0);
    WriteContent("scenes/Map_02.json", R"({"objects": [{"name": "Broken", "components": {"NoSuchThing": {}}}]})");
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
    // The new level is celebrated over the button, and the pointer waits for that to close.
    EXPECT_TRUE(HasRedDot());
    EXPECT_FALSE(frame.Object().IsActive());
    RunFor(0.5);
    TapOn("Managers/MainView/LevelUp/Panel/Close");
    RunFor(0.4);
    EXPECT_TRUE(frame.Object().IsActive());
    // The frame holds the label under the button too, which is the wider of the two.
    const Rect label = UI::RectTransform::Of(Object(fmt::format("{}/Label", kMapButton))).WorldRect();
    EXPECT_EQ(
        frame.WorldRect(),
        UI::RectTransform::Of(Object(kMapButton)).WorldRect().Including(label.Min).Including(label.Max).Grown(11));
    EXPECT_TRUE(IsShown("Managers/TutorialView/Frame/Bottom"));
    EXPECT_FALSE(IsShown("Managers/TutorialView/Frame/Mask"));
    Draw();

    TapOn(kMapButton);
    RunFor(0.4);
    EXPECT_FALSE(frame.Object().IsActive());
    Hub().SetPassExp(1010);
    Step();
    EXPECT_FALSE(frame.Object().IsActive());
}

}  // namespace
}  // namespace Testing
