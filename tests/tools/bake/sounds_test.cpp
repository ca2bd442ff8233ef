/*
 * Reads every listed sound and music track and checks its peak, its ends and, for music, its
 * length.
 */
#include "platform/audio/wave.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using BakedSoundsTest = EngineTest;

TEST_F(BakedSoundsTest, NoneIsSilentClipsOrClicksWhereItBeginsEndsOrLoops) {
    std::vector<std::string> paths = App->Resources().List("sounds", ".wav");
    const std::vector<std::string> tracks = App->Resources().List("music", ".wav");
    ASSERT_FALSE(paths.empty() || tracks.empty());
    paths.insert(paths.end(), tracks.begin(), tracks.end());

    for (const std::string& path : paths) {
        constexpr std::array<std::string_view, 1> kWav{".wav"};
        const Wave wave = ReadWav(App->Resources().Locate(path, kWav)->Contents());
        const auto [lowest, highest] = std::ranges::minmax(wave.Samples);
        // The lowest sample is negated because the peak may lie on either side: -0.95 and 0.5 give
        // 0.95, which is too loud.
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f))) << path;
        EXPECT_NEAR(wave.Samples.back(), wave.Samples.front(), 0.05f) << path;
        // Only music must last 30 seconds; for other paths the first half is already true.
        EXPECT_TRUE(!path.starts_with("music") || wave.Seconds() >= 30) << path;
    }
}

}  // namespace

}  // namespace Testing
