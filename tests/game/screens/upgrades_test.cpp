#include "app/app_state.h"
#include "game/screens/upgrades/ui_popup_ads.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/items/item_base.h"
#include "game/world/store_manager.h"
#include "platform/ad_services/service_screen.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kView = "Managers/MainView";
constexpr Color kWhite{1, 1, 1, 1}, kRed{1, 0.243f, 0.243f, 1};

/// The first map as the app starts it, with its ads and remote values, and with the main view's upgrade buttons in
/// as the pass brings them.
class UpgradeScreensTest : public MapScreensTest {
protected:
    /// Starts the app on `count` unlocks, with `money` and `gems` to spend.
    void Open(int count, int money, int gems) {
        std::optional<SceneData> map = GameManager::GetSceneData("Map_01");
        map = map.value_or(SceneData{.Money = GameManager::kStartingMoney});
        map->UnlockCount = count;
        GameManager::SaveSceneData(*map, "Map_01");
        Restart();
        Hub().AdjustMoney(money - static_cast<int>(Hub().PlayerMoney()));
        Hub().AdjustGem(gems - Hub().PlayerGem());
    }
    /// Starts the app again on what was saved.
    void Restart() {
        Relaunch();
        CurrentScene().Open("Loading");
        Step(4);
        if (const Ref<SceneObject> consent = CurrentScene().FindByName("Accept")) Tap(consent->Position());
        ASSERT_TRUE(RunUntil(&Tallowick::Core::App::IsInitialized, 30));
        ASSERT_TRUE(RunUntil([] { return bool(GameManager::Instance()); }));
        Step(2);
        for (const char* button : {"Player", "Staff", "Menu"}) Object(In("Safe/BottomButtons/") + button).SetActive(true);
        Step();
    }
    static std::string In(std::string_view path) { return fmt::format("{}/{}", kView, path); }
    static std::string TextOf(std::string_view path) { return Get<UI::Text>(In(path)).GetText(); }
    static Color ColorOf(std::string_view path) { return Get<UI::Text>(In(path)).GetColor(); }
    static bool IsUsable(std::string_view path) { return Get<UI::Button>(In(path)).Interactable; }
    void Press(std::string_view path) {
        TapOn(In(path));
        RunFor(0.4);
    }
    /// Sits through the test video and closes it, as a player does.
    void WatchVideo() {
        ASSERT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 2));
        ASSERT_TRUE(RunUntil(
            [] {
                const Ref<UI::Button> wayOut = ServiceScreen::OpenScreens().back()->WayOut();
                return wayOut && wayOut->IsUsable();
            },
            40));
        Tap(ServiceScreen::OpenScreens().back()->WayOut()->GetRect().WorldRect().Center());
        ASSERT_TRUE(RunUntil([] { return !ServiceScreen::IsAnyOpen(); }, 2));
        // The reward comes a moment after the card, as from a real network.
        RunFor(1);
    }
};

TEST_F(UpgradeScreensTest, StatRowsSellLevelsForMoneyGemsAndVideosAndTheLevelsAreKept) {
    Open(8, 1000, 10);
    const int price = Hub().GetUpgradePrice(StatType::MoveSpeed);
    RunFor(0.1);
    EXPECT_TRUE(IsShown(In("Safe/BottomButtons/Player/RedDot")));
    Press("Safe/BottomButtons/Player");
    Draw();
    EXPECT_EQ(TextOf("PlayerUpgrade/Panel/Body/Speed/Detail"), "Lv. 1");
    EXPECT_EQ(TextOf("PlayerUpgrade/Panel/Body/Speed/Button/Label"), GameManager::GetFormattedMoney(price));
    EXPECT_EQ(ColorOf("PlayerUpgrade/Panel/Body/Speed/Button/Label"), kWhite);
    EXPECT_FALSE(IsShown(In("PlayerUpgrade/Panel/Body/Speed/Video")));

    Press("PlayerUpgrade/Panel/Body/Speed/Button");
    EXPECT_EQ(Hub().PlayerMoney(), 1000 - price);
    EXPECT_EQ(TextOf("PlayerUpgrade/Panel/Body/Speed/Detail"), "Lv. 2");
    Press("PlayerUpgrade/Panel/Body/Speed/Gem");
    EXPECT_EQ(Hub().PlayerGem(), 0);
    EXPECT_EQ(Hub().GetStatLevel(StatType::MoveSpeed), 2);
    EXPECT_FALSE(IsUsable("PlayerUpgrade/Panel/Body/Speed/Gem"));
    EXPECT_EQ(ColorOf("PlayerUpgrade/Panel/Body/Speed/Gem/Label"), kRed);
    Press("PlayerUpgrade/Panel/Body/Speed/Gem");
    EXPECT_EQ(Hub().GetStatLevel(StatType::MoveSpeed), 2);

    // Short of money, the row offers a video instead, and neither list is marked.
    Press("PlayerUpgrade/Panel/Close");
    Hub().AdjustMoney(-static_cast<int>(Hub().PlayerMoney()));
    EXPECT_FALSE(IsShown(In("Safe/BottomButtons/Player/RedDot")));
    EXPECT_FALSE(IsShown(In("Safe/BottomButtons/Staff/RedDot")));
    Press("Safe/BottomButtons/Player");
    Draw();
    EXPECT_FALSE(IsShown(In("PlayerUpgrade/Panel/Body/Capacity/Button")));
    EXPECT_EQ(ColorOf("PlayerUpgrade/Panel/Body/Capacity/Button/Label"), kRed);
    ASSERT_FALSE(ServiceScreen::IsAnyOpen());
    Press("PlayerUpgrade/Panel/Body/Capacity/Video");
    WatchVideo();
    EXPECT_EQ(Hub().GetStatLevel(StatType::Capacity), 1);
    EXPECT_EQ(Hub().PlayerMoney(), 0);
    EXPECT_EQ(TextOf("PlayerUpgrade/Panel/Body/Capacity/Detail"), "Lv. 2");

    Restart();
    EXPECT_EQ(Hub().GetStatLevel(StatType::MoveSpeed), 2);
    EXPECT_EQ(Hub().GetStatLevel(StatType::Capacity), 1);
}

TEST_F(UpgradeScreensTest, EachListShowsItsLastStepAndThenMax) {
    struct Case {
        const char* button;
        const char* row;
        StatType stat;
        int last;  ///< The level that is maxed.
    };
    for (const Case& list : {Case{"Player", "PlayerUpgrade/Panel/Body/Speed", StatType::MoveSpeed, 5},
                             Case{"Staff", "StaffUpgrade/Panel/Body/Servers", StatType::EmployeeServer, 6}}) {
        SCOPED_TRACE(list.row);
        Open(8, 90'000, 0);
        for (int level = 1; level < list.last; ++level) Hub().UpgradeStat(list.stat, /*isAd=*/true);
        Press(fmt::format("Safe/BottomButtons/{}", list.button));
        const std::string row = list.row;
        EXPECT_EQ(TextOf(row + "/Detail"), fmt::format("Lv. {}", list.last));
        EXPECT_TRUE(IsShown(In(fmt::format("{}/Steps/{}/Next", row, list.last))));

        Press(row + "/Button");
        Draw();
        EXPECT_EQ(Hub().GetStatLevel(list.stat), list.last);
        EXPECT_EQ(TextOf(row + "/Detail"), fmt::format("Lv. {}", list.last + 1));
        EXPECT_EQ(TextOf(row + "/Button/Label"), "Max");
        EXPECT_EQ(TextOf(row + "/Gem/Label"), "Max");
        EXPECT_EQ(ColorOf(row + "/Button/Label"), kWhite);
        EXPECT_FALSE(IsUsable(row + "/Button"));
        EXPECT_FALSE(IsShown(In(row + "/Video")));
        EXPECT_FALSE(IsShown(In(fmt::format("{}/Steps/{}/Next", row, list.last))));
        const std::int64_t money = Hub().PlayerMoney();
        Press(row + "/Button");
        EXPECT_EQ(Hub().PlayerMoney(), money);
    }
}

}  // namespace
}  // namespace Testing
