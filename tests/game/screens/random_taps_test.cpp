#include <random>

#include "game/screens/popups/ui_popup_base.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

/// A player who taps, drags and presses Escape anywhere, at random, in a café that has most of its screens in reach.
class RandomTapsTest : public MapScreensTest {
protected:
    RandomTapsTest() {
        UnlockFirst(40);
        StartThroughLoading();  // With the banner, interstitials and rewarded videos to tap at too.
        Hub().AdjustMoney(5000);
        Hub().AdjustGem(40);
    }

    Vec2 AnyPoint() {
        const Vec2 screen = CurrentDevice().ScreenSize;
        return {std::uniform_real_distribution<float>(0, screen.x)(random),
                std::uniform_real_distribution<float>(0, screen.y)(random)};
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        CurrentInput().BeginTouch(from);
        for (int frame = 1; frame <= 20; ++frame) {
            Step();
            CurrentInput().MoveTouch(Lerp(from, to, static_cast<float>(frame) / 20));
        }
        CurrentInput().EndTouch(to);
        Step();
    }

    std::mt19937 random{7};
};

TEST_F(RandomTapsTest, TenMinutesOfThemBreakNothing) {
    constexpr int kFrames = 10 * 60 * 60;                  // Ten minutes, whether or not an ad stops the game's clock.
    std::discrete_distribution<int> action({70, 20, 10});  // Tap, drag, Escape.
    std::set<std::string> opened;
    for (const std::int64_t start = Time::Frame(); Time::Frame() - start < kFrames;) {
        switch (action(random)) {
            case 0: Tap(AnyPoint()); break;
            case 1: Drag(); break;
            default:
                CurrentInput().PressKey(Key::Escape);
                Step();
                CurrentInput().ReleaseKey(Key::Escape);
        }
        Step(std::uniform_int_distribution(1, 30)(random));
        ASSERT_GE(Hub().PlayerMoney(), 0);
        ASSERT_GE(Hub().PlayerGem(), 0);
        for (const Ref<UIPopupBase>& popup : CurrentScene().FindAll<UIPopupBase>()) opened.insert(popup->Name());
    }
    // Blind taps find the screens, or the run would prove little.
    EXPECT_GE(opened.size(), 8U) << fmt::format("{}", fmt::join(opened, ", "));
}

}  // namespace
}  // namespace Testing
