// Hours of play on the finished game with the bot at work, going from map to map by the world map: nothing grows that
// should stay level, and nothing goes wrong. CI plays a short form; TARNMOOR_LONG_PLAY_HOURS=8 plays the full one.

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "game/core/progression/game_manager.h"
#include "game/screens/world_map/ui_popup_world_map.h"
#include "platform/animation/tweens.h"
#include "platform/scene/routine_runner.h"
#include "tests/support/error_log.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/finished_game.h"
#include "tools/playtest/playthrough.h"

namespace Playtest {
namespace {

constexpr int kFramesPerSecond = 60;

#ifdef __SANITIZE_ADDRESS__
// The sanitiser is slow, and keeps freed memory aside.
constexpr double kShortStretchSeconds = 60;
constexpr bool kIsMemoryTold = false;
#else
constexpr double kShortStretchSeconds = 4 * 60;
constexpr bool kIsMemoryTold = true;
#endif

/// What stays level in a café that has settled, when nothing leaks. A payment or a burst of effects lifts the counts
/// for a moment, so a stretch is judged by the least of several censuses over its last half minute: a leak lifts that.
struct Census {
    std::string Map;
    int Objects = 0;
    int Routines = 0;
    int Tweens = 0;
    int Subscriptions = 0;
    double MegabytesResident = 0;
};

Census TakeCensus() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long residentPages = 0;
    statm >> pages >> residentPages;
    return {GameManager::Instance()->MapID(),
            CurrentScene().ObjectCount(),
            Engine::Current().Routines().Count(),
            Tweens::Count(),
            SubscriptionCount(),
            static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

/// The least of each count, and the memory of the last.
Census Floor(const std::vector<Census>& samples) {
    Census floor = samples.back();
    for (const Census& sample : samples) {
        floor.Objects = std::min(floor.Objects, sample.Objects);
        floor.Routines = std::min(floor.Routines, sample.Routines);
        floor.Tweens = std::min(floor.Tweens, sample.Tweens);
        floor.Subscriptions = std::min(floor.Subscriptions, sample.Subscriptions);
    }
    return floor;
}

/// Game seconds to a stretch: an hour, or in the short form a few minutes.
double Stretch() {
    const char* hours = std::getenv("TARNMOOR_LONG_PLAY_HOURS");
    return hours ? 60 * 60 : kShortStretchSeconds;
}

int StretchCount() {
    const char* hours = std::getenv("TARNMOOR_LONG_PLAY_HOURS");
    return hours ? std::max(2, std::atoi(hours)) : 4;
}

/// Goes to the next map as a player does, by the world map, and waits for it to open.
void TravelOn(Playthrough& run) {
    const std::vector<std::string> maps = Maps();
    const auto here = std::ranges::find(maps, GameManager::Instance()->MapID());
    ASSERT_NE(here, maps.end());
    const std::string map = std::next(here) == maps.end() ? maps.front() : *std::next(here);
    const Ref<UIPopupWorldMap> worldMap = CurrentScene().FindFirst<UIPopupWorldMap>(Search::All);
    ASSERT_TRUE(worldMap);
    worldMap->Open();
    run.RunFrame();
    worldMap->OnClickMap(map);
    worldMap->OnClickMap(map);
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        run.Step();
        if (GameManager::Instance() && GameManager::Instance()->MapID() == map) return;
    }
    FAIL() << "It did not get to " << map;
}

TEST(LongPlayTest, HoursOnTheFinishedGameWithMapChangesLeakNothing) {
    const Testing::ErrorLog errors;
    const Testing::TempFolder data;
    const Options asked{.Launch = {.DataFolder = data.Path()}, .Seconds = 24 * 60 * 60};
    SaveFinishedGame(asked.Launch, 5000);

    Playthrough run(asked, [](const std::string&) {});
    std::vector<Census> censuses;
    for (int stretch = 0; stretch < StretchCount(); ++stretch) {
        if (stretch > 0) TravelOn(run);
        if (testing::Test::HasFatalFailure()) return;
        constexpr int kSamples = 10, kSampleFrames = 3 * kFramesPerSecond;
        const int frames = static_cast<int>(Stretch()) * kFramesPerSecond;
        std::vector<Census> samples;
        for (int frame = 1; frame <= frames; ++frame) {
            run.Step();
            if (frames - frame < kSamples * kSampleFrames && (frames - frame) % kSampleFrames == 0)
                samples.push_back(TakeCensus());
        }
        censuses.push_back(Floor(samples));
    }
    const Report report = run.Finish();

    EXPECT_EQ(report.Errors, 0);
    EXPECT_LT(report.LongestWalkSeconds, 60) << "A walker is stuck";
    EXPECT_GT(report.OrdersServed, 0);
    // Each later visit to a map against the first, and the memory against the most that the first round of visits
    // took, once every map's art was loaded. Pools and passing effects come and go, but do not grow without end.
    const std::size_t mapCount = Maps().size();
    ASSERT_GT(censuses.size(), mapCount);
    const double firstRoundMegabytes =
        std::ranges::max(std::span(censuses).first(mapCount), {}, &Census::MegabytesResident).MegabytesResident;
    for (std::size_t later = mapCount; later < censuses.size(); ++later) {
        const Census& now = censuses[later];
        const Census& first = *std::ranges::find(censuses, now.Map, &Census::Map);
        const std::string when = fmt::format("{} after stretch {}", now.Map, later + 1);
        fmt::print("{}: {} objects, {} routines, {} tweens, {} subscriptions, {:.1f} MB\n", when, now.Objects,
                   now.Routines, now.Tweens, now.Subscriptions, now.MegabytesResident);
        EXPECT_LE(now.Objects, first.Objects * 105 / 100) << when;
        EXPECT_LE(now.Subscriptions, first.Subscriptions * 105 / 100) << when;
        EXPECT_LE(now.Routines, first.Routines + 20) << when;
        EXPECT_LE(now.Tweens, first.Tweens + 50) << when;
        if (kIsMemoryTold) {
            EXPECT_LE(now.MegabytesResident, firstRoundMegabytes * 1.05) << when;
        }
    }
}

}  // namespace
}  // namespace Playtest
