// A calendar that the player sets back and forth by days, a stall of ten seconds in one frame and a slow phone's twenty
// frames a second, on the finished game with the bot at work: play goes on, the daily reward comes once a day at most,
// and nobody ends up inside a wall.

#include <gmock/gmock.h>

#include "game/core/progression/game_manager.h"
#include "game/screens/rewards/ui_popup_daily_reward.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/nav_mesh_controller.h"
#include "game/world/store_manager.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "tests/support/error_log.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/finished_game.h"
#include "tools/playtest/playthrough.h"

namespace Playtest {
namespace {

/// Metres off the walkable floor that a body may stand: the floor keeps the width of a person from the walls.
constexpr float kOffTheFloor = 0.35f;

class OddClocksTest : public testing::Test {
protected:
    OddClocksTest() { SaveFinishedGame(Asked.Launch, 5000); }

    /// Plays `seconds` of real time in frames of `frame` seconds, and looks after each one.
    void Play(Playthrough& run, double seconds, double frame) {
        for (double played = 0; played < seconds; played += frame) {
            run.Act();
            Engine::Current().Step(frame);
            NoteClaims();
            ExpectEveryoneOnTheFloor();
        }
    }

    static void ShiftCalendar(std::chrono::days days) {
        Clock& clock = Engine::Current().Clock();
        clock.SetCalendar(clock.UtcNow() + days, clock.UtcOffset());
    }

    void NoteClaims() {
        const int count = Prefs().GetInt(UIPopupDailyReward::kDayCountKey, -1);
        if (std::exchange(claimCount, count) < count) ClaimDays.push_back(Time::LocalNow().Date());
    }

    static void ExpectEveryoneOnTheFloor() {
        const Ref<GameManager> hub = GameManager::Instance();
        const Ref<NavMeshSurface> floor = NavMeshSurface::Current();
        if (!hub || !floor) return;
        const auto expectOnTheFloor = [&](const Vec3& position, std::string_view who) {
            const float off = glm::distance(Flat(position), Flat(floor->Mesh().NearestPoint(position)));
            EXPECT_LT(off, kOffTheFloor) << who << " at " << position.x << ", " << position.z;
        };
        expectOnTheFloor(hub->Player->Position(), "The player");
        for (const Ref<NavMeshController>& walker : CurrentScene().FindAll<NavMeshController>()) {
            if (walker->IsRunning() && !walker->HasArrived()) expectOnTheFloor(walker->Position(), walker->Name());
        }
    }

    Referable listener;
    int ordersServed = 0;
    Testing::ErrorLog Errors;
    Testing::TempFolder Data;
    Options Asked{.Launch = {.DataFolder = Data.Path()}, .Seconds = 24 * 60 * 60};
    std::vector<DateTime> ClaimDays;
    int claimCount = -1;
};

TEST_F(OddClocksTest, DaysBackAndForthLongFramesAndSlowFramesBreakNothing) {
    Playthrough run(Asked, [](const std::string&) {});
    claimCount = Prefs().GetInt(UIPopupDailyReward::kDayCountKey, -1);
    StoreManager::Instance()->OnOrderServed.Subscribe(listener, [this] { ++ordersServed; });
    run.Step();  // The bot acts from the second frame on.
    constexpr double kFrame = 1.0 / 60;
    Play(run, 60, kFrame);
    for (const int days : {3, -5, 1, 4, -1, 2}) {
        ShiftCalendar(std::chrono::days(days));
        Play(run, 60, kFrame);
    }
    Play(run, 300, 10);
    Play(run, 120, 1.0 / 20);
    const Report report = run.Finish();

    EXPECT_EQ(report.Errors, 0);
    EXPECT_GT(ordersServed, 0);
    // Claimed on the first day, three days on, and on the first day past the furthest that the calendar had reached.
    EXPECT_THAT(ClaimDays, testing::SizeIs(3));
    EXPECT_EQ(std::ranges::adjacent_find(ClaimDays, std::ranges::greater_equal{}), ClaimDays.end())
        << "A second reward on one day, or one on a day before the last";
}

}  // namespace
}  // namespace Playtest
