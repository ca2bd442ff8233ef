/*
 * Runs the real program as a separate process on a small made-up scene, and judges it by its
 * pixels, exit code and error output. Most tests launch it through WindowTest and then resize,
 * minimise, signal or click it. The refusal tests start a Process of their own and hand it to
 * ExpectRefusal; where a message box comes up, it is closed first, because the program cannot end
 * before it is answered.
 */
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

    // Takes the process over and waits for its end before it reads the errors. The reason has to
    // come with exit code 1 and exactly one line break, so a second message fails the test even
    // when the reason is right.
    static void ExpectRefusal(Process&& program, std::string_view reason) {
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(program.ErrorOutput(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.ErrorOutput(), '\n'), 1) << program.ErrorOutput();
    }
};

TEST_F(ProgramTest, ThePictureAndThePointerFollowAResize) {
    Launch();
    // The mark is 20 wide and sits in the top right corner, so its middle is 10 in from both
    // edges: 530, 950 in a window of 540 × 960, and 290, 390 after the shrink to 300 × 400.
    EXPECT_TRUE(Shows({530, 950}, kRed));
    ShrinkTo({300, 400});
    EXPECT_TRUE(Shows({290, 390}, kRed));
    // The middle of the 50 wide switch shows white while it is off; the click must land there in
    // the new window size to bring up the red mark.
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
    // The signal comes while the window is still minimised, and must lead to an ordinary exit with
    // code 0.
    Game->Signal(SIGTERM);
    EXPECT_EQ(Game->Wait(), 0) << Game->ErrorOutput();
}

TEST_F(ProgramTest, ASecondCopyStopsAndLeavesTheFirstRunning) {
    Launch();
    // The same command means the same data folder as the copy that is already running.
    Process second(Command(), Environment());
    CloseAnyMessageBox(second);
    ExpectRefusal(std::move(second), "already running");
    EXPECT_TRUE(Game->IsRunning());
}

TEST_F(ProgramTest, ADataFolderThatCannotBeUsedIsRefusedInAMessageBoxThatNamesIt) {
    // A plain file stands where a folder is wanted, so both the file itself and a path beneath it
    // give the same system error.
    Data.Write("file", "");
    const std::pair<std::string, std::string> cases[] = {
        {"a file", Data / "file"},
        {"under a file", Data / "file/saves"},
    };
    for (const auto& [name, folder] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> command = Command();
        // The third entry of the command is the data folder.
        command.at(2) = folder;
        Process game(command, Environment());
        CloseAnyMessageBox(game);
        ExpectRefusal(std::move(game), "The data folder " + folder + " cannot be used: Not a directory");
        // A headless run shows no box, which would wait for an answer that never comes.
        ExpectRefusal(Process(command, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}), folder);
    }
}

TEST_F(ProgramTest, AMapThatCannotBeOpenedIsToldAndEndsTheGame) {
    // A first run answers the consent form, as a player would, on the shipped game.
    const Path programs = Files::ProgramFolder();
    ASSERT_EQ(Process({programs / "playtest", "--data-dir", Data.Path(), "--seconds", "0"}).Wait(), 0);
    const TempFolder broken;
    // The JSON breaks off inside its list, so the overlay's Map_01 cannot be parsed.
    broken.Write("scenes/Map_01.json", R"({"objects": [)");
    Process game({programs / "tarnmoor", "--data-dir", Data.Path(), "--overlay", broken.Path(), "--size", "540x960"},
                 Environment());
    CloseAnyMessageBox(game);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.ErrorOutput(), HasSubstr("tarnmoor: No map has opened\n"));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLine) {
    ExpectRefusal(Process(Command(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}), "no display");
}

}  // namespace
}  // namespace Testing
