/*
 * Covers what happens around the engine's frame loop: reading launch options, layering overlay
 * folders, mapping language codes and timing frames. The pacer gets its times as arguments, so its
 * test needs no waiting.
 */
#include "platform/host/desktop.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/launch.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

TEST(LaunchTest, AScreenSizeIsTwoNumbersThatCanBeDrawn) {
    EXPECT_EQ(ParseScreenSize("720x1280"), Int2(720, 1280));
    for (const char* text : {"", "720", "720x", "x5", "0x5", "-5x5", "5x5x5", "5 x5", "99999x5", "99999999999x5"})
        EXPECT_THROW(ParseScreenSize(text), Error) << text;
}

TEST(LaunchTest, TheLastOverlayChoosesTheFirstScene) {
    const TempFolder data, first, second;
    first.Write("settings/scenes.json", R"({"Scenes": ["Missing"]})");
    // The later overlay's settings win, while the scene itself is still found in the first
    // overlay.
    second.Write("settings/scenes.json", R"({"Scenes": ["Porch"]})");
    first.Write("scenes/Porch.json", R"({"objects": []})");
    const Engine engine(
        LaunchOptions{.DataFolder = data.Path(), .Overlays = {first.Path(), second.Path()}}.ForEngine());
    OpenFirstScene();
    EXPECT_EQ(CurrentScene().Name(), "Porch");
    EXPECT_THROW((LaunchOptions{.DataFolder = data.Path(), .Overlays = {data / "nowhere"}}.ForEngine()), Error);
}

TEST(DesktopTest, LanguagesAreKnownByCodeAndChineseByCountry) {
    EXPECT_EQ(Desktop::LanguageOf("pt", "BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(Desktop::LanguageOf("zh", "TW"), SystemLanguage::ChineseTraditional);
    // Without a country, Chinese is taken as simplified.
    EXPECT_EQ(Desktop::LanguageOf("zh"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Desktop::LanguageOf("cy"), SystemLanguage::Unknown);
}

TEST(FramePacerTest, KeepsItsBeatAndDoesNotRushAfterAStall) {
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    // At 50 frames a second a beat is 20 ms, and the next frame is due on the next beat, however
    // late within the last one the call comes.
    EXPECT_EQ(pacer.NextFrame(start + 5ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 33ms, 50), start + 40ms);
    // The beats missed since 40 ms are dropped: the frame is due at once and the beat restarts
    // from 500.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 505ms, 50), start + 520ms);
}

}  // namespace
}  // namespace Testing
