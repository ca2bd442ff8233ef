#include "game/core/managers/camera_manager.h"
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

}  // namespace
}  // namespace Testing
