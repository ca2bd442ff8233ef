#include "app/remote_config.h"
#include "devtools/cheat/cheat_console.h"
#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/screens/cheat/cheat_loader.h"
#include "game/screens/hud/hud_markers.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/items/item_base.h"
#include "game/world/store_manager.h"
#include "game/world/unlocks/unlock_listeners.h"
#include "platform/ad_services/service_screen.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

using Tallowick::Statics::DataBase;
using Tallowick::Statics::RemoteConfig;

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
        // The first start celebrates the pass levels of those unlocks, over the screen; the second finds them known.
        Restart();
        Restart();
        Hub().AdjustMoney(money - static_cast<int>(Hub().PlayerMoney()));
        Hub().AdjustGem(gems - Hub().PlayerGem());
    }
    /// Starts the app again on what was saved.
    void Restart() {
        StartThroughLoading();
        for (const char* button : {"Player", "Staff", "Menu"})
            Object(In("Safe/BottomButtons/") + button).SetActive(true);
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
    /// Puts the player down at `position`, standing still.
    static void Warp(const Vec3& position) {
        Hub().PlayerController->CharacterMovementController->Warp(position, FromEuler({0, 225, 0}));
    }
    void TapObject(SceneObject& object) { Tap(UI::RectTransform::Of(object).WorldRect().Center()); }
    /// Sits through the test video and closes it, as a player does, who may tap `tapMeanwhile` before the reward.
    void WatchVideo(std::string_view tapMeanwhile = {}) {
        ASSERT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 2));
        SitThroughServiceScreen();
        if (!tapMeanwhile.empty()) TapOn(In(tapMeanwhile));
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

TEST_F(UpgradeScreensTest, ATapBetweenAVideoAndItsRewardAsksForNoSecondVideoAndTheRewardComes) {
    // The pick-up offer is tried so in the test of the pick-ups.
    struct Case {
        const char* where;
        std::function<void()> open;  ///< Brings the video button up.
        const char* video;
        std::function<bool()> isRewarded;
    };
    const auto list = [this](const char* button) {
        return [=, this] {
            Open(8, 0, 0);
            Press(fmt::format("Safe/BottomButtons/{}", button));
        };
    };
    const auto table = [this] {
        Open(1, 100, 0);
        Warp(Object("Managers/PayInZone").Position());
        ASSERT_TRUE(RunUntil([] { return IsShown(In("TableLook")); }, 10));
        RunFor(0.4);
    };
    const Case cases[] = {
        {"a player stat", list("Player"), "PlayerUpgrade/Panel/Body/Speed/Video",
         [] { return Hub().GetStatLevel(StatType::MoveSpeed) == 1; }},
        {"a staff stat", list("Staff"), "StaffUpgrade/Panel/Body/Servers/Video",
         [] { return Hub().GetStatLevel(StatType::EmployeeServer) == 1; }},
        {"the table looks", table, "TableLook/Panel/Body/Looks/3/Video",
         [] { return Hub().SelectTableList()["Table1"] == 2; }},
    };
    for (const Case& video : cases) {
        SCOPED_TRACE(video.where);
        video.open();
        ASSERT_TRUE(IsShown(In(video.video)));
        Press(video.video);
        WatchVideo(/*tapMeanwhile=*/video.video);
        EXPECT_FALSE(ServiceScreen::IsAnyOpen());
        EXPECT_TRUE(video.isRewarded());
        // A video after the reward is a video of its own.
        if (IsShown(In(video.video))) {
            Press(video.video);
            EXPECT_TRUE(ServiceScreen::IsAnyOpen());
            WatchVideo();
        }
    }
}

TEST_F(UpgradeScreensTest, TheCheatsVideoTakesNoWaitingRewardAndLeavesLaterVideosFree) {
    // A development build with real videos, as whoever tries the ads has it.
    Options.ContentFolders.push_back(ShippedContentFolders().back() / "overlays/development");
    Open(8, 0, 0);
    OptionManager::Instance()->SetIsTestAds2(true);
    Cheat::CheatLoader::Init();
    using Console = Tallowick::Util::Cheat::CheatManager<Cheat::ECheatGroup>;
    const Tallowick::Util::Cheat::ICheatItem* cheat = nullptr;
    for (const int id : Console::Instance().GroupItems("Test")) {
        if (Console::Instance().FindItem(id)->Name() == "Show RV") cheat = Console::Instance().FindItem(id);
    }
    ASSERT_TRUE(cheat);

    Press("Safe/BottomButtons/Player");
    Press("PlayerUpgrade/Panel/Body/Capacity/Video");
    ASSERT_TRUE(ServiceScreen::IsAnyOpen());
    // The console's video while the screen's waits for its reward: refused, as a second screen's would be.
    cheat->OnExecute()("");
    WatchVideo();
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    EXPECT_EQ(Hub().GetStatLevel(StatType::Capacity), 1);

    // Afterwards the console's video is shown, and a screen's after it too.
    cheat->OnExecute()("");
    WatchVideo();
    Press("PlayerUpgrade/Panel/Body/Capacity/Video");
    WatchVideo();
    EXPECT_EQ(Hub().GetStatLevel(StatType::Capacity), 2);
    // The console names no placement, and says so; only the video that was shown got that far.
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr("placement is unknown")));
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
        // "Max" is one word in every language, like the level beside it.
        OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Russian);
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

TEST_F(UpgradeScreensTest, TheMenuSellsTheTiersThatThePassLevelOpens) {
    Open(8, 400, 0);
    ASSERT_EQ(StoreManager::Instance()->OpenedFoodCount, 1);
    ASSERT_GE(Hub().PassLevel(), 1);
    ASSERT_LT(Hub().PassLevel(), 3);
    Press("Safe/BottomButtons/Menu");
    Draw();
    const auto tier = [](int food, int level) {
        return fmt::format("MenuUpgrade/Panel/Body/Food{}/Tiers/{}", food, level);
    };
    EXPECT_EQ(TextOf("MenuUpgrade/Panel/Body/Food1/Name"), "Coffee to go");
    EXPECT_FALSE(IsShown(In(tier(1, 0) + "/Lock")));
    EXPECT_FALSE(IsShown(In(tier(1, 0) + "/Buy")));
    EXPECT_TRUE(IsShown(In(tier(1, 1) + "/Buy")));
    EXPECT_EQ(TextOf(tier(1, 1) + "/Buy/Button/Label"), "300");
    EXPECT_EQ(TextOf(tier(1, 1) + "/Price/Text"), "14");
    EXPECT_TRUE(IsShown(In(tier(1, 2) + "/Lock")));
    EXPECT_EQ(TextOf(tier(1, 2) + "/Lock/Level/Text"), "3");
    EXPECT_TRUE(IsShown(In(tier(2, 0) + "/Lock")));
    EXPECT_EQ(TextOf(tier(2, 0) + "/Lock/Level/Text"), "?");
    // The red dot asks the café's stars, which the list does not.
    EXPECT_EQ(IsShown(In("Safe/BottomButtons/Menu/RedDot")), Hub().Rating() >= 1);

    Press(tier(1, 1) + "/Buy/Button");
    EXPECT_EQ(Hub().PlayerMoney(), 100);
    EXPECT_EQ(Hub().GetFoodLevel(StackType::FOOD_01), 1);
    EXPECT_FALSE(IsShown(In(tier(1, 1) + "/Buy")));
    RunFor(0.6);
    EXPECT_EQ(TextOf("MenuUpgrade/Panel/Body/Food1/Name"), "Cappuccino");
    EXPECT_TRUE(IsShown(In(tier(1, 2) + "/Lock")));
    // The new tier is shown off over the menu, on its own model, and the showcase closes back onto the menu.
    ASSERT_TRUE(IsShown(In("NewFood")));
    EXPECT_EQ(TextOf("NewFood/Panel/Body/Name"), "Cappuccino");
    EXPECT_TRUE(IsShown("Managers/Showcase/Turntable/HotCoffee1"));
    Press("NewFood/Panel/Close");
    EXPECT_FALSE(IsShown(In("NewFood")));
    EXPECT_TRUE(IsShown(In("MenuUpgrade")));

    // Tiers and money are saved together, with the map's periodic save.
    RunFor(10);
    Restart();
    EXPECT_EQ(Hub().GetFoodLevel(StackType::FOOD_01), 1);
    EXPECT_EQ(Hub().PlayerMoney(), 100);
    Press("Safe/BottomButtons/Menu");
    EXPECT_FALSE(IsShown(In(tier(1, 1) + "/Buy")));
}

TEST_F(UpgradeScreensTest, ATableOffersItsLooksWhenBoughtAndAtItsButtonUntilTheDeluxeOneIsTaken) {
    Open(1, 100, 9);
    Warp(Object("Managers/PayInZone").Position());
    ASSERT_TRUE(RunUntil([] { return IsShown(In("TableLook")); }, 10));
    RunFor(0.4);
    Draw();
    EXPECT_FALSE(IsUsable("TableLook/Panel/Body/Looks/3/Gem"));
    Press("TableLook/Panel/Body/Looks/3/Gem");
    EXPECT_EQ(Hub().PlayerGem(), 9);
    Press("TableLook/Panel/Body/Looks/2/Choose");
    EXPECT_FALSE(IsShown(In("TableLook")));
    EXPECT_EQ(Hub().SelectTableList()["Table1"], 1);
    EXPECT_TRUE(IsShown("Cafe/Hall/Table1/Model/Table2"));

    // Standing at the table brings its button up, which offers the looks again.
    TableLevelUpHandler& table = Get<TableLevelUpHandler>("Cafe/Hall/Table1");
    SceneObject& button = table.UpgradeButton()->Object();
    Hub().AdjustGem(1);
    Warp(table.Position() + Vec3(0.75f, 0, 0));
    RunFor(0.3);
    ASSERT_TRUE(button.IsActive());
    TapObject(button);
    RunFor(0.4);
    EXPECT_TRUE(IsUsable("TableLook/Panel/Body/Looks/3/Gem"));
    // Gems spent while the offer is open leave the button as it was; the price is checked all the same.
    Hub().AdjustGem(-5);
    Press("TableLook/Panel/Body/Looks/3/Gem");
    EXPECT_EQ(Hub().PlayerGem(), 5);
    EXPECT_TRUE(IsShown(In("TableLook")));
    Hub().AdjustGem(5);
    Press("TableLook/Panel/Body/Looks/3/Gem");
    EXPECT_EQ(Hub().PlayerGem(), 0);
    EXPECT_FALSE(IsShown(In("TableLook")));
    EXPECT_TRUE(IsShown("Cafe/Hall/Table1/Model/Table3"));
    EXPECT_TRUE(IsShown("Cafe/Hall/Table1/SeatA/Chair3"));
    EXPECT_FALSE(button.IsActive());

    Restart();
    EXPECT_EQ(Hub().SelectTableList()["Table1"], 2);
    EXPECT_TRUE(IsShown("Cafe/Hall/Table1/Model/Table3"));
}

TEST_F(UpgradeScreensTest, PickUpsComeWithTheCommonTimerAndOfferTheirRewardToAPlayerWhoStandsStill) {
    // As the first map has them: a money pick-up at most every five minutes, and a look for pick-ups every minute.
    constexpr double kMoneyInterval = 300, kCommonInterval = 60;
    constexpr double kNextMoney = kMoneyInterval + kCommonInterval + 1;
    // The quarter of an hour that this takes would bring the review prompt over the offer.
    Prefs().SetInt("last_review", 1);
    Prefs().Flush();
    Step();
    Open(8, 0, 10);
    RunFor(269);
    EXPECT_TRUE(Hub().ItemBases().empty());
    RunFor(1.5);
    ASSERT_EQ(Hub().ItemBases().size(), 7U);
    const auto shown = [](ItemType type) {
        for (const Ref<ItemBase>& item : Hub().ItemBases()) {
            if (item->Object().IsActive() && item->Type() == type) return item;
        }
        return Ref<ItemBase>();
    };
    const Ref<ItemBase> money = shown(ItemType::Money);
    const Ref<ItemBase> capacity = shown(ItemType::Capacity);
    ASSERT_TRUE(money && capacity);
    // The dearest unlock so far is below the lower bound.
    EXPECT_EQ(money->CurrentMoney(), 100);
    // A boost's floor label follows a change of language in the next frame, there and back.
    const Ref<UI::Text> label = capacity->GetComponentInChildren<UI::Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), "2× capacity");
    for (const auto& [language, text] : {std::pair{SystemLanguage::Japanese, "運搬量2倍"},
                                         {SystemLanguage::Korean, "운반량 2배"},
                                         {SystemLanguage::English, "2× capacity"}}) {
        OptionManager::Instance()->SetSelectedLanguage(language);
        Step();
        EXPECT_EQ(label->GetText(), text);
    }

    // Walking over it is not enough.
    CurrentInput().PressKey(Key::Up);
    RunFor(0.3);
    Warp(money->Position());
    RunFor(1);
    CurrentInput().ReleaseKey(Key::Up);
    RunFor(0.5);
    EXPECT_FALSE(IsShown(In("PickUpOffer")));
    Warp(money->Position());
    ASSERT_TRUE(RunUntil([] { return IsShown(In("PickUpOffer")); }, 1));
    RunFor(0.4);
    Draw();
    EXPECT_EQ(TextOf("PickUpOffer/Panel/Body/Text"), "Take 100 cash for the café!");
    EXPECT_FALSE(IsShown(In("PickUpOffer/Panel/Body/Time")));
    EXPECT_FALSE(IsShown(In("PickUpOffer/Panel/Body/Buttons/Video")));
    EXPECT_FALSE(IsShown(In("PickUpOffer/Panel/Body/Buttons/Gem")));
    Press("PickUpOffer/Panel/Body/Buttons/TryOut");
    EXPECT_EQ(Hub().PlayerMoney(), 100);
    EXPECT_FALSE(money->Object().IsActive());
    EXPECT_EQ(Prefs().GetInt("is_first_rv_item"), 1);

    // The capacity pick-up that was left waits; a video pays for its boost.
    Warp(capacity->Position());
    ASSERT_TRUE(RunUntil([] { return IsShown(In("PickUpOffer")); }, 1));
    RunFor(0.4);
    EXPECT_TRUE(IsShown(In("PickUpOffer/Panel/Body/Time")));
    EXPECT_FALSE(IsShown(In("PickUpOffer/Panel/Body/Buttons/TryOut")));
    const int carried = Hub().PlayerController->InteractorController->StackCount();
    // Between the end of the video and its reward, a second tap asks for no second video, which would lose the first.
    Press("PickUpOffer/Panel/Body/Buttons/Video");
    WatchVideo(/*tapMeanwhile=*/"PickUpOffer/Panel/Body/Buttons/Video");
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    EXPECT_EQ(Hub().PlayerController->InteractorController->StackCount(), 2 * carried);
    EXPECT_FALSE(IsShown(In("PickUpOffer")));

    // Gems pay as well, and the bounds are read afresh when the reward is paid: when they cross, the upper one wins.
    // Until the money comes back, the player waits off the spots, where the next capacity pick-up would find them.
    Warp(Hub().PlayerRespawnTransform()->Position());
    ASSERT_TRUE(RunUntil([&] { return bool(shown(ItemType::Money)); }, kNextMoney));
    Warp(shown(ItemType::Money)->Position());
    ASSERT_TRUE(RunUntil([] { return IsShown(In("PickUpOffer")); }, 1));
    RunFor(0.4);
    DataBase::Get<RemoteConfig>(RemoteConfig::AB_RV_M_MIN)->value = "800";
    DataBase::Get<RemoteConfig>(RemoteConfig::AB_RV_M_MAX)->value = "300";
    const std::int64_t before = Hub().PlayerMoney();
    Press("PickUpOffer/Panel/Body/Buttons/Gem");
    EXPECT_EQ(Hub().PlayerGem(), 5);
    EXPECT_EQ(Hub().PlayerMoney(), before + 300);

    // While an offer is open nothing moves; turned down, it leaves a second before the next run.
    Warp(Hub().PlayerRespawnTransform()->Position());
    ASSERT_TRUE(RunUntil([&] { return bool(shown(ItemType::Money)); }, kNextMoney));
    Warp(shown(ItemType::Money)->Position());
    ASSERT_TRUE(RunUntil([] { return IsShown(In("PickUpOffer")); }, 1));
    RunFor(kCommonInterval + 1);
    EXPECT_EQ(Hub().ItemSpawnTimerCommon(), 0);
    Press("PickUpOffer/Panel/Close");
    EXPECT_GE(Hub().ItemSpawnTimerCommon(), 0.5f);
    RunFor(1);
    EXPECT_LT(Hub().ItemSpawnTimerCommon(), kCommonInterval);
    EXPECT_GT(Hub().ItemSpawnTimerCommon(), kCommonInterval - 2);
}

/// Whether a pick-up that stands shows one offer: the model of its kind, and that kind's label.
testing::AssertionResult ShowsOneOffer(const ItemBase& item) {
    constexpr std::array<std::pair<const char*, const char*>, 6> kKinds{{{"Money", ""},
                                                                         {"Capacity", "Capacity"},
                                                                         {"Speed", "Speed"},
                                                                         {"Chef", "LegendaryChef"},
                                                                         {"Leaflet", "Leaflet"},
                                                                         {"Gem", ""}}};
    const auto [model, key] = kKinds.at(static_cast<std::size_t>(item.Type()));
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& child : item.Object().Find("Float")->Children())
        if (child->IsActive()) shown.push_back(child->Name);
    if (shown != std::vector<std::string>{model})
        return testing::AssertionFailure() << "a pick-up of " << model << " shows " << testing::PrintToString(shown);

    const SceneObject& pill = *item.Object().Find("Label");
    const std::string label = item.Object().Find("Label/Text")->GetComponent<UI::Text>()->GetText();
    std::optional<std::string> meant;
    if (item.Type() == ItemType::Money) meant = std::to_string(item.CurrentMoney());
    if (*key) meant = LanguageManager::Instance()->GetTextData(LanguageDataType::Common, key);
    if (pill.IsActive() != meant.has_value() || (meant && label != *meant)) {
        return testing::AssertionFailure()
               << "a pick-up of " << model << " is labelled \"" << (pill.IsActive() ? label : "(nothing)") << "\"";
    }
    return testing::AssertionSuccess();
}

TEST_F(UpgradeScreensTest, APickUpShowsTheLabelOfItsOwnOfferThroughAnHourOfSpawnsAndEveryChangeOfKind) {
    Prefs().SetInt("last_review", 1);
    Prefs().Flush();
    Step();
    Open(8, 0, 10);
    const auto expectEveryShownAgrees = [](std::string_view when) {
        for (const Ref<ItemBase>& item : Hub().ItemBases()) {
            if (item->Object().IsActive()) {
                EXPECT_TRUE(ShowsOneOffer(*item)) << when;
            }
        }
    };

    // An hour of the hub's own placing, with the player somewhere else at every run and the offers taken now and
    // then, so that each spot changes between money and capacity many times. The labels hold in every frame.
    ASSERT_TRUE(RunUntil([] { return !Hub().ItemBases().empty(); }, 280));
    const std::vector<Ref<ItemBase>> items = Hub().ItemBases();
    const Vec3 home = Hub().PlayerRespawnTransform()->Position();
    RandomGenerator random(7);
    int runs = 0, changes = 0;
    float lastTimer = Hub().ItemSpawnTimerCommon();
    std::vector<std::optional<ItemType>> before(items.size());
    for (double second = 0; second < 3600 && !HasFailure(); second += kFrame) {
        Step();
        expectEveryShownAgrees(fmt::format("at {:.0f} s", second));
        if (UIManager::Instance()->uiMainView->IsPopupAdsOpen()) CloseAll();
        const float timer = std::exchange(lastTimer, Hub().ItemSpawnTimerCommon());
        if (Hub().ItemSpawnTimerCommon() <= timer) continue;
        // A run has just placed them.
        ++runs;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->Object().IsActive()) continue;
            if (before[i] && before[i] != items[i]->Type()) ++changes;
            before[i] = items[i]->Type();
        }
        const Ref<ItemBase> taken = items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
        if (taken->Object().IsActive() && random.Value() < 0.5f) taken->ApplyItemActive(taken->Type());
        Warp(home + Vec3(random.Range(-4.0f, 4.0f), 0, random.Range(-4.0f, 4.0f)));
    }
    EXPECT_GE(runs, 50);
    EXPECT_GE(changes, 10);

    // Every kind after every kind on one spot, in two languages: from the frame of its spawn on.
    const Ref<ItemBase> item = items.front();
    for (const SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English}) {
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (int from = 0; from <= static_cast<int>(ItemType::Gem); ++from) {
            for (int to = 0; to <= static_cast<int>(ItemType::Gem); ++to) {
                item->Spawn(static_cast<ItemType>(from));
                Step();
                item->Spawn(static_cast<ItemType>(to));
                EXPECT_TRUE(ShowsOneOffer(*item)) << "at once, after " << from;
                Step();
                EXPECT_TRUE(ShowsOneOffer(*item)) << "a frame later, after " << from;
            }
        }
    }
}

}  // namespace
}  // namespace Testing
