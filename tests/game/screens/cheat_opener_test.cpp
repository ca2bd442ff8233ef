/*
 * Checks that the cheat console and the money counter's bonus answer only in a development build.
 * The build kind comes from a setting written as content, and each test reopens the map after
 * writing it so that the new start finds it. The last test calls the loader directly and looks at
 * what the console has registered.
 */
#include "devtools/cheat/cheat_console.h"
#include "devtools/cheat/cheat_view.h"
#include "game/screens/cheat/cheat_loader.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

using CheatOpenerTest = MapScreensTest;

constexpr std::string_view kOpener = "Managers/MainView/Safe/CheatOpener/Spot";

// A console that was never created counts as closed, so this may be asked at any time.
bool ConsoleIsOpen() {
    const Ref<SceneObject> console = CurrentScene().FindByName("[CheatManager]");
    return console && console->GetComponentInChildren<Tallowick::Util::Cheat::CheatView>()->IsShown();
}

TEST_F(CheatOpenerTest, ReleaseBuildsIgnoreTheOpenerAndTheMoneyCounter) {
    const std::int64_t money = Hub().GetMoney();
    TapOn(kOpener);
    TapOn(kOpener);
    TapOn("Managers/MainView/Money");
    Step();
    EXPECT_FALSE(CurrentScene().FindByName("[CheatManager]"));
    EXPECT_EQ(Hub().GetMoney(), money);
}

TEST_F(CheatOpenerTest, ADevelopmentBuildOpensTheConsoleAtADoubleTapAndAddsMoneyAtATapOnTheCounter) {
    WriteContent("Tallowick/BuildSetting.json", R"({"_dev": true})");
    Reopen();
    RunFor(1);  // past the first half second, when a single tap would do

    TapOn(kOpener);
    // A gap of 0.7 seconds is too long for a double tap, but the late tap begins a new pair: the
    // third, 0.3 seconds after it, opens the console.
    RunFor(0.7);
    TapOn(kOpener);
    EXPECT_FALSE(ConsoleIsOpen());
    RunFor(0.3);
    TapOn(kOpener);
    EXPECT_TRUE(ConsoleIsOpen());
    Step();
    Draw("cheat_console_in_game");

    TapOn("[CheatManager]/CheatView/Panel/Close");
    EXPECT_FALSE(ConsoleIsOpen());
    // Read only now, so the 1000 is measured from just before the tap on the counter.
    const std::int64_t money = Hub().GetMoney();
    TapOn("Managers/MainView/Money");
    EXPECT_EQ(Hub().GetMoney(), money + 1000);
}

TEST_F(CheatOpenerTest, TheLoaderRegistersTheTestGroupOnceAndOnlyInDevelopmentBuilds) {
    using Console = Tallowick::Util::Cheat::CheatManager<Cheat::ECheatGroup>;
    Cheat::CheatLoader::Init();
    EXPECT_THAT(Console::Instance().GroupItems("Test"), testing::IsEmpty());

    WriteContent("Tallowick/BuildSetting.json", R"({"_dev": true})");
    Reopen();
    Cheat::CheatLoader::Init();
    // A second call must not add the items 3 and 4 again.
    Cheat::CheatLoader::Init();
    EXPECT_THAT(Console::Instance().GroupItems("Test"), testing::ElementsAre(3, 4));
    EXPECT_EQ(Console::Instance().FindItem(4)->Name(), "Show RV");

    Cheat::CheatLoader::Release();
    // Once released, the loader leaves the group empty even when it is initialized again in a
    // development build.
    Cheat::CheatLoader::Init();
    EXPECT_THAT(Console::Instance().GroupItems("Test"), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
