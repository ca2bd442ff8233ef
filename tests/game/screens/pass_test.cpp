#include "app/purchases/payments.h"
#include "app/statics_loader.h"
#include "game/core/managers/camera_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/items/item_base.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/map_screens_test.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

constexpr std::string_view kWidget = "Managers/MainView/Safe/Pass";
constexpr std::string_view kAlert = "Managers/MainView/Safe/Pass/Alert";
constexpr std::string_view kRows = "Managers/MainView/Pass/Panel/Body/List/View/Rows";

class PassTest : public MapScreensTest {
protected:
    /// Opens the pass from its widget, as a player does.
    void OpenPass() {
        TapOn(kWidget);
        RunFor(0.5);
    }
    static std::string Row(int level, std::string_view part = {}) {
        return fmt::format("{}/Level{}{}{}", kRows, level, part.empty() ? "" : "/", part);
    }
};

// The first level takes eight unlocks, and pays 50 money; the second takes three more, and pays 5 gems.
TEST_F(PassTest, AClaimPaysOnceMarksItsLevelAndIsSavedWithTheMoney) {
    UnlockFirst(8);
    ASSERT_EQ(Hub().PassLevel(), 1);
    const std::int64_t money = Hub().PlayerMoney();
    EXPECT_TRUE(IsShown(kAlert));

    OpenPass();
    Draw();
    EXPECT_TRUE(IsShown(Row(1, "Free/Glow")));
    EXPECT_TRUE(IsShown(Row(2, "Free/Lock")));
    TapOn(Row(1, "Free"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 50);
    EXPECT_TRUE(IsShown(Row(1, "Free/Received")));
    EXPECT_FALSE(IsShown(kAlert));
    RunFor(0.5);
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/Result/Panel/Count").GetText(), "x 50");
    TapOn("Managers/MainView/Result/Panel/Close");
    RunFor(0.3);
    TapOn(Row(1, "Free"));
    TapOn(Row(2, "Free"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 50);

    // Straight after the claim, before any periodic save: the money and the mark were saved together.
    Reopen();
    EXPECT_EQ(Hub().PlayerMoney(), money + 50);
    EXPECT_FALSE(IsShown(kAlert));
    OpenPass();
    EXPECT_TRUE(IsShown(Row(1, "Free/Received")));
    TapOn(Row(1, "Free"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 50);
    EXPECT_FALSE(IsShown("Managers/MainView/Result"));
}

TEST_F(PassTest, ANewLevelCelebratesOnceAndPaysTheGemsOfTheLevelReached) {
    UnlockFirst(7);
    ASSERT_EQ(Hub().PassLevel(), 0);
    EXPECT_FALSE(IsShown(kAlert));
    const int gems = Hub().PlayerGem();

    Hub().BuyUnlockable();
    RunFor(0.1);
    EXPECT_TRUE(IsShown("Managers/MainView/Safe/Pass/Stars/1"));
    RunFor(0.5);
    Draw();
    EXPECT_TRUE(IsShown("Managers/MainView/LevelUp"));
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/LevelUp/Panel/Body/Star/Level").GetText(), "1");
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/LevelUp/Panel/Body/Reward/Amount").GetText(), "5");
    EXPECT_EQ(Hub().PlayerGem(), gems + 5);
    EXPECT_TRUE(IsShown(kAlert));
    EXPECT_TRUE(CameraManager::Instance()->WaitForCameraMoving);
    EXPECT_FALSE(IsShown("Managers/Joystick"));
    TapOn("Managers/MainView/LevelUp/Panel/Body/Collect");
    RunFor(1.5);
    EXPECT_FALSE(IsShown("Managers/MainView/LevelUp"));
    EXPECT_FALSE(CameraManager::Instance()->WaitForCameraMoving);
    EXPECT_TRUE(IsShown("Managers/Joystick"));
    EXPECT_FALSE(IsShown("Managers/MainView/Safe/Pass/Stars/8"));

    // The new table's chooser waited for the level, and the next levels wait for it.
    EXPECT_TRUE(IsShown("Managers/MainView/TableLook"));
    CloseAll();
    RunFor(0.5);

    // Three levels at once open the popup once, with the gems of the last; a start-up grants nothing.
    Hub().SetPassExp(80 + 30 + 30 + 30);
    RunFor(0.5);
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/LevelUp/Panel/Body/Star/Level").GetText(), "4");
    EXPECT_EQ(Hub().PlayerGem(), gems + 5 + 5);
    Reopen();
    EXPECT_EQ(Hub().PlayerGem(), gems + 5 + 5);
    EXPECT_FALSE(IsShown("Managers/MainView/LevelUp"));
}

// The second map's money is the blue note. Every screen that draws money draws that one, and none the first map's.
TEST_F(PassTest, EveryScreenOnTheSecondMapDrawsItsOwnMoney) {
    Relaunch();
    ASSERT_TRUE(CurrentScene().Open("Map_02"));
    // The removal of ads shows its price from the store.
    Tallowick::Statics::Helper::Init(std::make_unique<Tallowick::Statics::Parser>());
    Tallowick::Statics::Helper::Load();
    Tallowick::Orvane::IAP_v2::PurchaseHelper::Init();
    RunFor(1.5);
    CloseAll();
    const Asset<Sprite> firstMaps = LoadAsset<Sprite>("sprites/ui/money");
    const Asset<Sprite> ours = LoadAsset<Sprite>("sprites/ui/money_blue");
    UIViewMain& view = *UIManager::Instance()->uiMainView;
    Hub().SpawnItem();
    const Ref<ItemBase> pickUp = Hub().ItemBases().front();
    pickUp->Spawn(ItemType::Money);
    struct Screen {
        const char* name;  ///< The popup, or empty for the main view.
        std::function<void()> open;
    };
    const std::vector<Screen> screens{
        {"", [] {}},
        {"Pass", [&] { OpenPass(); }},
        {"DailyReward", [&] { view.OpenPopupDailyReward(); }},
        {"Follow",
         [&] {
             Object("Managers/MainView/Safe/SideButtons/Social").SetActive(true);
             Step();
             TapOn("Managers/MainView/Safe/SideButtons/Social");
         }},
        {"FollowDetail", [&] { view.OpenPopupSNSDetail(Tallowick::Core::SNSLinker::ESNSType::Instagram); }},
        {"NoAds", [&] { view.OpenPopupNoAds(); }},
        {"PickUpOffer",
         [&] {
             Hub().PlayerController->CharacterMovementController->Warp(pickUp->Position(), FromEuler({0, 225, 0}));
         }},
        {"WorldMap", [&] { view.OpenWorldMap(); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        RunFor(1);
        if (*name) {
            ASSERT_TRUE(IsShown(fmt::format("Managers/MainView/{}", name)));
        }
        int drawn = 0;
        for (const Ref<UI::Image>& image : CurrentScene().FindAll<UI::Image>()) {
            if (!image->Object().IsActiveInHierarchy()) continue;
            EXPECT_NE(image->GetSprite(), firstMaps) << image->Object().Name;
            drawn += image->GetSprite() == ours;
        }
        EXPECT_GT(drawn, 0);
        CloseAll();
    }
}

}  // namespace
}  // namespace Testing
