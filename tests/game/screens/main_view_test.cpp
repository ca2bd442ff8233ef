#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

using MainViewTest = MapScreensTest;

TEST_F(MainViewTest, TheNextTargetButtonLooksForTheNextUnlock) {
    UnlockFirst(1);
    ASSERT_TRUE(IsShown("Managers/MainView/NextTarget"));
    TapOn("Managers/MainView/NextTarget");
    RunFor(0.5);
    EXPECT_FALSE(IsShown("Managers/MainView/NextTarget/Hint"));
}

}  // namespace
}  // namespace Testing
