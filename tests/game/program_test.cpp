#include <csignal>

#include "tests/support/window_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

/// The program around any game: its first scene is a blue screen with a red mark in the top right corner, and a switch
/// in the bottom left corner that shows another.
class ProgramTest : public WindowTest {
protected:
    ProgramTest() {
        Content.Write("settings/scenes.json", R"({"Scenes": ["Corners"]})");
        Content.Write("scenes/Corners.json", R"({"objects": [
            {"components": {"Camera": {"BackgroundColor": "#0000FF"}}},
            {"components": {"Canvas": {}}, "children": [
                {"components": {"RectTransform": {"Anchor": "TopRight", "Size": 20}, "Image": {"Color": "#FF0000"}}},
                {"components": {"RectTransform": {"Anchor": "BottomLeft", "Size": 50}, "Image": {},
                                "Toggle": {"IsOn": false, "Mark": "Mark"}},
                 "children": [{"name": "Mark", "components": {"Image": {"Color": "#FF0000"}}}]}]}]})");
    }

    static void ExpectRefusal(Process&& program, std::string_view reason) {
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(program.ErrorOutput(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.ErrorOutput(), '\n'), 1) << program.ErrorOutput();
    }
};

TEST_F(ProgramTest, ThePictureAndThePointerFollowAResize) {
    Launch();
    EXPECT_TRUE(Shows({530, 950}, kRed));
    ShrinkTo({300, 400});
    EXPECT_TRUE(Shows({290, 390}, kRed));
    EXPECT_TRUE(Shows({25, 25}, kWhite));
    Click({25, 25});
    EXPECT_TRUE(Shows({25, 25}, kRed));
}

TEST_F(ProgramTest, ItComesBackFromBeingMinimisedAndCanBeEndedThere) {
    Launch();
    Minimise();
    Restore();
    EXPECT_TRUE(Shows({270, 480}, kBlue));
    Minimise();
    Game->Signal(SIGTERM);
    EXPECT_EQ(Game->Wait(), 0) << Game->ErrorOutput();
}

TEST_F(ProgramTest, ASecondCopyStopsAndLeavesTheFirstRunning) {
    Launch();
    ExpectRefusal(Process(Command(), Environment()), "already running");
    EXPECT_TRUE(Game->IsRunning());
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLine) {
    ExpectRefusal(Process(Command(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}), "no display");
}

}  // namespace
}  // namespace Testing
