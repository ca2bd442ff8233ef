/*
 * Encodes a short Theora clip, plays it in an engine stepped by hand and compares the player's
 * picture with the colours that went in. The fixture writes the clip into the content folder
 * before each test; one test plays it, the other damages copies of its bytes and expects each to
 * be refused with one logged error.
 */
#include "platform/video/video_player.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kColors[] = {Color::Hex(0xF2765E), Color::Hex(0x2A9D8F), Color::Hex(0xFFD166)};

class VideoTest : public EngineTest {
protected:
    /// Half a second of each colour, with a white top left corner. Its size is no whole number of blocks.
    VideoTest() {
        std::vector<Image> frames;
        // At 10 frames a second, frames 0 to 4, 5 to 9 and 10 to 14 make three colours in 1.5
        // seconds.
        for (int i = 0; i < 15; ++i) {
            // Rows count from the bottom: 19 + 16 = 35 reaches the top edge.
            frames.emplace_back(Int2(50, 35), ToPixel(kColors[i / 5])).Paste(Image(Int2(16), ToPixel(kWhite)), {0, 19});
        }
        file = WriteTheora(frames, 10);
        WriteContent("videos/colours.ogv", file);
    }

    std::string file;
};

TEST_F(VideoTest, PlaysIntoItsTextureInTimeThenLoopsOrStops) {
    OpenScene(R"([{"name": "Screen", "components": {"VideoPlayer": {"Clip": "videos/colours", "Loop": true}}}])");
    VideoPlayer& player = Get<VideoPlayer>("Screen");
    const Image& picture = player.Output()->Pixels();
    int finishes = 0;
    player.Finished.Subscribe(player, [&] { ++finishes; });
    ASSERT_EQ(picture.Size(), Int2(50, 35));
    EXPECT_THAT(picture.At(4, 30), HasColor(kWhite, 12));

    // This puts each look below in the middle of a colour: at 0.25, 0.75, 1.25 and, in the second
    // round, 1.75 seconds.
    RunFor(0.25);
    for (const int colour : {0, 1, 2, 0}) {
        EXPECT_THAT(picture.At(40, 5), HasColor(kColors[colour], 12)) << colour;
        RunFor(0.5);
    }
    player.Loop = false;
    RunFor(2);
    EXPECT_FALSE(player.IsPlaying());
    // Looping round counts as a finish too: one at 1.5 seconds, one at 3, where the player stops
    // on its last frame.
    EXPECT_EQ(finishes, 2);
    EXPECT_THAT(picture.At(40, 5), HasColor(kColors[2], 12));
}

TEST_F(VideoTest, ADamagedFileIsAnErrorThatNamesIt) {
    std::string flipped = file;
    flipped[file.size() - 200] ^= 0x55;
    const std::pair<std::string, std::string> cases[] = {{"empty", ""},
                                                         {"garbage", std::string(3000, 'x')},
                                                         {"cut", file.substr(0, file.size() - 10)},
                                                         {"flipped", flipped}};
    for (const auto& [name, contents] : cases) {
        WriteContent(name + ".ogv", contents);
        EXPECT_FALSE(LoadAsset<VideoClip>(name));
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(name + ".ogv")));
    }
}

}  // namespace

}  // namespace Testing
