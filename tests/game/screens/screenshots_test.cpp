// The pictures that scripts/screenshots takes: every screen at the reference size, and the main view at the tallest
// and the widest shapes that the interface must fit. They are saved only when TARNMOOR_SCREENSHOTS names a folder.

#include "game/core/managers/option_manager.h"
#include "game/core/managers/pool_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/main/ui_view_tutorial.h"
#include "game/screens/offers/ui_popup_no_ads.h"
#include "game/screens/world_map/ui_popup_world_map.h"
#include "game/world/actors/player_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/unlocks/unlock_listeners.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kView = "Managers/MainView";

class ScreenshotsTest : public MapScreensTest {
protected:
    /// A café well on its way, started as a player starts it, with the banner and every button that pass levels
    /// bring in.
    void OpenBusyCafe(Int2 screenSize = {540, 960}) {
        // Size and unlocks are set before the start, so that the café is built with them. Money
        // and gems go through Hub(), which belongs to the running map, so they come after it.
        Options.Device.ScreenSize = screenSize;
        UnlockFirst(40);
        StartThroughLoading();
        Hub().AdjustMoney(2000);
        Hub().AdjustGem(30);
        RunFor(40);  // Customers come in and sit down.
    }
    // Looked up afresh at each call, since a test may start the app several times, as MainView
    // does for its three shapes.
    static UIViewMain& View() { return *UIManager::Instance()->uiMainView; }
    static std::string In(std::string_view path) { return fmt::format("{}/{}", kView, path); }

    /// Opens a screen, lets it settle, and takes its picture.
    void Shoot(std::string_view name, const std::function<void()>& open) {
        open();
        RunFor(0.6);
        // A mere expectation, so that a screen that logs an error still gets its picture and the
        // screens after it get their turn. The name tells which one failed. CloseAll then clears
        // the view, since the next button may lie under this screen.
        EXPECT_THAT(Errors.Take(), testing::IsEmpty()) << name;
        Draw(fmt::format("screen_{}", name));
        CloseAll();
    }
    void ShootByTap(std::string_view name, std::string_view button) {
        // The lambda may capture by reference because Shoot runs it before returning and keeps no
        // copy.
        Shoot(name, [&] { TapOn(In(button)); });
    }
};

TEST_F(ScreenshotsTest, MainView) {
    // The second shape keeps the width of the first and the third keeps its height, so each strays
    // from the reference in one direction: 540×1260 is 300 taller, 720×960 is 180 wider.
    const std::pair<const char*, Int2> shapes[] = {
        {"main_view_9x16", {540, 960}}, {"main_view_9x21", {540, 1260}}, {"main_view_3x4", {720, 960}}};
    for (const auto& [name, size] : shapes) {
        OpenBusyCafe(size);
        // Each button is in view, and nothing that lies over it takes the tap.
        for (const char* button :
             {"NextTarget", "Safe/Pass", "Safe/SideButtons/Options", "Safe/SideButtons/Map",
              "Safe/SideButtons/DailyReward", "Safe/SideButtons/Social", "Safe/BottomButtons/Player",
              "Safe/BottomButtons/Staff", "Safe/BottomButtons/Menu"}) {
            // A button that can't be tapped is reported with its shape, and the loop goes on to
            // the rest.
            EXPECT_NO_THROW(TapOn(In(button))) << name << ": " << button;
            RunFor(0.6);
            CloseAll();
        }
        Draw(name);
    }
}

TEST_F(ScreenshotsTest, TheSeasideCafeNewAndFullyBuilt) {
    // The saved name of the last map decides which scene the start opens, so it has to be written
    // first. If another scene came up, the assertion below would stop the test before it drew the
    // wrong café.
    Prefs().SetString(UIPopupWorldMap::LastMapKey(), "Map_02");
    Prefs().SetInt("showed_opening", 1);  // A player who comes to the second map has seen the story.
    Prefs().Flush();
    StartThroughLoading();
    ASSERT_EQ(CurrentScene().Name(), "Map_02");
    RunFor(3);
    Draw("seaside_start");

    // INT_MAX is above any count of unlocks, so it means all of them without naming a number. The
    // start below opens the café from this save, which is why the picture of the new café comes
    // first.
    GameManager::SaveSceneData({.Money = 5000, .UnlockCount = INT_MAX}, "Map_02");
    StartThroughLoading();
    RunFor(60);  // Customers come in, order, and sit down.
    CloseAll();
    Object("Managers/Player").GetTransform().SetPosition({14, 0, 1.5});  // On the deck, among the guests.
    RunFor(1);
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());
    Draw("seaside_full");
}

TEST_F(ScreenshotsTest, EveryScreen) {
    OpenBusyCafe();
    ShootByTap("player_upgrades", "Safe/BottomButtons/Player");
    ShootByTap("staff_upgrades", "Safe/BottomButtons/Staff");
    ShootByTap("menu", "Safe/BottomButtons/Menu");
    ShootByTap("pass", "Safe/Pass");
    ShootByTap("daily_reward", "Safe/SideButtons/DailyReward");
    ShootByTap("world_map", "Safe/SideButtons/Map");
    ShootByTap("options", "Safe/SideButtons/Options");
    ShootByTap("follow", "Safe/SideButtons/Social");
    // The detail opens from a row of the follow screen, so it takes two taps, with 0.6 s between
    // them for the row to come to rest.
    Shoot("follow_detail", [&] {
        TapOn(In("Safe/SideButtons/Social"));
        RunFor(0.6);
        TapOn(In("Follow/Panel/Body/Rows/Photos/Well"));
    });
    Shoot("table_look", [] { CurrentScene().FindFirst<TableLevelUpHandler>()->OnOpenPopup(); });
    Shoot("pick_up_offer",
          [] { View().OpenPopupAds([](ItemType) {}, UIManager::Instance()->GetMoneyIconUI(), ItemType::Money); });
    Shoot("level_up", [] { View().OpenPopupLevelUp(); });
    Shoot("new_food", [] { View().OpenPopupNewFood("ice_cream", 1, StackType::FOOD_03); });
    Shoot("story", [] { View().OpenPopupNarrative(1, {}); });
    Shoot("result", [] { View().OpenPopupResult(UIManager::Instance()->GetMoneyIconUI(), 250); });
    Shoot("no_ads", [] { View().OpenPopupNoAds(); });
    Shoot("no_ads_pack", [] { Get<UIPopupNoAds>(In("NoAdsPack")).Open(); });
    Shoot("rate_us", [] { View().OpenPopupRateUs(); });
}

TEST_F(ScreenshotsTest, FromInstallToTheFirstHint) {
    Relaunch();
    CurrentScene().Open("Loading");
    // Stepped by hand rather than through StartThroughLoading, because the pictures are of the
    // stages on the way to the map.
    Step(4);
    Draw("consent_form");
    Tap(CurrentScene().FindByName("Accept")->Position());
    // Only three frames, to catch the loading screen before the map replaces it.
    Step(3);
    Draw("loading");
    ASSERT_TRUE(RunUntil([] { return bool(GameManager::Instance()); }, 30));
    RunFor(1);
    Draw("map_opened");
    // A loop, because the story may be absent or may take more than one Skip; it ends once
    // Narrative is hidden.
    while (IsShown(In("Narrative"))) {
        TapOn(In("Narrative/Panel/Body/Skip"));
        RunFor(0.6);
    }
    RunFor(2);
    Draw("first_hint");
}

TEST_F(ScreenshotsTest, StatesWorthSeeing) {
    OpenBusyCafe();
    // The pointer that a new button gets, on the button with the longest label.
    Prefs().DeleteKey("showed_tutorial_Social");
    UIManager::Instance()->uiTutorialView->ShowTutorial(&Get<UI::Button>(In("Safe/SideButtons/Social")), false, true,
                                                        nullptr);
    RunFor(0.6);
    Draw("tutorial_frame");
    CloseAll();
    TapOn(In("Safe/SideButtons/Social"));
    CloseAll();

    // The side column at its longest, with both offers made.
    Object(In("Safe/SideButtons/NoAds")).SetActive(true);
    Object(In("Safe/SideButtons/NoAdsPack")).SetActive(true);
    RunFor(0.3);
    Draw("side_buttons_all");
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Spanish);
    RunFor(0.3);
    Draw("side_buttons_all_es");
    // Back to English, because the pictures below share this café.
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::English);

    // Levels count from 0, the tier that is there from the start, so 2 is the third tier and 1 the
    // second. They are written straight into the hub, with no money spent.
    Hub().FoodLevel()[StackType::FOOD_01] = 2;
    Hub().FoodLevel()[StackType::FOOD_02] = 1;
    ShootByTap("menu_tiers_bought", "Safe/BottomButtons/Menu");
    Shoot("pass_claimed", [&] {
        TapOn(In("Safe/Pass"));
        RunFor(0.6);
        // Each claim brings up Result over the list, and it must be closed before the next row can
        // be tapped. After the third, the pass is in front again with three free rewards taken,
        // and Shoot draws that.
        for (int level = 1; level <= 3; ++level) {
            TapOn(In(fmt::format("Pass/Panel/Body/List/View/Rows/Level{}/Free", level)));
            RunFor(0.6);
            TapOn(In("Result/Panel/Close"));
            RunFor(0.6);
        }
    });
    Shoot("pick_up_offer_skates",
          [] { View().OpenPopupAds([](ItemType) {}, LoadAsset<Sprite>("sprites/ui/speed"), ItemType::MoveSpeed); });

    // The largest amounts that the pills must hold.
    Hub().AdjustMoney(99'999 - static_cast<int>(Hub().PlayerMoney()));
    // AdjustGem takes a difference, so what is held is subtracted first: with 30 gems, 99,969 are
    // added and the total is 99,999.
    Hub().AdjustGem(99'999 - static_cast<int>(Hub().PlayerGem()));
    RunFor(1);
    Draw("big_amounts");
    ShootByTap("world_map_big_amounts", "Safe/SideButtons/Map");
    Shoot("result_big_amounts", [] { View().OpenPopupResult(UIManager::Instance()->GetMoneyIconUI(), 99'999); });

    // A phone turned to the tallest shape and back.
    CurrentDevice().ScreenSize = {540, 1260};
    // The size changes under a running app here, unlike in OpenBusyCafe, so the layout has to
    // follow it. The tall shape isn't drawn; passing through it shows whether anything of it is
    // left over in the 3:4 picture.
    RunFor(0.5);
    CurrentDevice().ScreenSize = {720, 960};
    RunFor(0.5);
    Draw("resized_3x4");
    ShootByTap("resized_menu", "Safe/BottomButtons/Menu");
}

// What the player carries, each kind in turn, as the hands show it: each must be told apart at a glance.
TEST_F(ScreenshotsTest, CarriedItems) {
    OpenBusyCafe();
    BaseStack& hands = *Hub().PlayerController->InteractorController->Stack;
    for (const char* item : {"trash", "hot_coffee_ingredient", "iced_coffee_ingredient", "ice_cream_ingredient",
                             "cookie_ingredient", "bagel_ingredient", "smoothie_ingredient", "hot_coffee",
                             "iced_coffee", "ice_cream", "cookie", "bagel", "smoothie"}) {
        const auto kind = Template<StackItem>::Load(fmt::format("templates/items/{}", item));
        // Three of each kind make a small pile. They come from the pool and go back to it after
        // the picture, so the hands are empty before the next kind and no picture mixes two.
        for (int i = 0; i < 3; ++i) hands.PushItem(PoolManager::Instance()->Spawn(kind, hands.Position()), false);
        RunFor(0.5);
        Draw(fmt::format("carried_{}", item));
        while (const Ref<StackItem> carried = hands.PopItem()) PoolManager::Instance()->Despawn(carried);
    }
}

TEST_F(ScreenshotsTest, TheSeasideWorldMap) {
    Prefs().SetString(UIPopupWorldMap::LastMapKey(), "Map_02");
    Prefs().SetInt("showed_opening", 1);
    Prefs().Flush();
    StartThroughLoading();
    RunFor(2);
    ShootByTap("seaside_world_map", "Safe/SideButtons/Map");
}

TEST_F(ScreenshotsTest, EveryLanguage) {
    OpenBusyCafe();
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the braces after it are converted to that type.
    for (const auto& [language, name] : {std::pair{SystemLanguage::Japanese, "ja"},
                                         {SystemLanguage::Russian, "ru"},
                                         {SystemLanguage::Spanish, "es"},
                                         {SystemLanguage::Portuguese, "pt"},
                                         {SystemLanguage::Korean, "ko"}}) {
        // The language changes in the running café, and every round sets its own, so nothing is
        // put back in between. The names end in the language's code: main_view_ja from Draw,
        // screen_options_ja from ShootByTap.
        OptionManager::Instance()->SetSelectedLanguage(language);
        RunFor(0.3);
        Draw(fmt::format("main_view_{}", name));
        ShootByTap(fmt::format("options_{}", name), "Safe/SideButtons/Options");
        ShootByTap(fmt::format("menu_{}", name), "Safe/BottomButtons/Menu");
        ShootByTap(fmt::format("player_upgrades_{}", name), "Safe/BottomButtons/Player");
        ShootByTap(fmt::format("staff_upgrades_{}", name), "Safe/BottomButtons/Staff");
        ShootByTap(fmt::format("pass_{}", name), "Safe/Pass");
        ShootByTap(fmt::format("daily_reward_{}", name), "Safe/SideButtons/DailyReward");
        ShootByTap(fmt::format("world_map_{}", name), "Safe/SideButtons/Map");
        Shoot(fmt::format("level_up_{}", name), [] { View().OpenPopupLevelUp(); });
        Shoot(fmt::format("new_food_{}", name), [] { View().OpenPopupNewFood("ice_cream", 1, StackType::FOOD_03); });
        Shoot(fmt::format("result_{}", name),
              [] { View().OpenPopupResult(UIManager::Instance()->GetMoneyIconUI(), 250); });
        Shoot(fmt::format("pick_up_offer_{}", name),
              [] { View().OpenPopupAds([](ItemType) {}, UIManager::Instance()->GetMoneyIconUI(), ItemType::Money); });
        Shoot(fmt::format("story_{}", name), [] { View().OpenPopupNarrative(1, {}); });
        Shoot(fmt::format("table_look_{}", name),
              [] { CurrentScene().FindFirst<TableLevelUpHandler>()->OnOpenPopup(); });
    }
}

}  // namespace
}  // namespace Testing
