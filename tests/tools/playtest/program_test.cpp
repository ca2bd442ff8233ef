/*
 * Starts the playtest program as a separate process and judges it by its exit code, its standard
 * output and its error output. The fixture supplies a game with one scene that holds nothing but a
 * camera, so no café ever opens and the runs test the options, the report and the refusals. Launch
 * adds a test's options to a command that already names the data folder and the overlay, waits for
 * the end and keeps the process, whose output the test then reads. A run that gets going ends its
 * output with a JSON report, whereas a refused one writes nothing there and gives its reason as an
 * error.
 */
#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "tests/support/process.h"

namespace Playtest {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The program itself, on a game that is one empty scene.
class PlaytestProgramTest : public testing::Test {
protected:
    PlaytestProgramTest() {
        Content.Write("settings/scenes.json", R"({"Scenes": ["Empty"]})");
        Content.Write("scenes/Empty.json", R"({"objects": [{"components": {"Camera": {}}}]})");
    }

    /// Returns the exit code.
    int Launch(const Words& options) {
        // A test's own options come last, so an `--overlay` among them is added to the fixture's.
        Words command{Files::ProgramFolder() / "playtest", "--data-dir", Data.Path(), "--overlay", Content.Path()};
        command.insert(command.end(), options.begin(), options.end());
        // Replaces the process of the launch before, so Output and ErrorOutput belong to the
        // latest one.
        return Program.emplace(command).Wait();
    }

    Json LastLine() const {
        const std::string output = Program->Output();
        // The search starts at the last character but one, to skip the closing line break. In
        // "a\n{}\n" it starts at index 3, finds the break at 1 and cuts from 2. With a single line
        // rfind gives npos, and adding 1 wraps to 0, which takes the whole output.
        return Json::Parse(output.substr(output.rfind('\n', output.size() - 2) + 1));
    }

    Testing::TempFolder Data;
    Testing::TempFolder Content;
    std::optional<Testing::Process> Program;
};

TEST_F(PlaytestProgramTest, ItsLastLineIsTheReport) {
    ASSERT_EQ(Launch({"--seconds", "1.5", "--size", "90x160", "--screenshot", Data / "last.png"}), 0);
    const Json report = LastLine();
    Words keys;
    for (const auto& [key, value] : report.AsObject()) keys.push_back(key);
    // Pins the order of the keys as well as their names.
    EXPECT_THAT(keys,
                ElementsAre("map", "unlocked", "unlockables", "money", "pass_level", "game_seconds", "orders_served",
                            "staff_levels_bought", "errors", "longest_unlock_wait_seconds", "longest_walk_seconds",
                            "frame_us_p50", "frame_us_p99", "draw_calls", "triangles", "peak_memory_mb"));
    EXPECT_EQ(report.Find("game_seconds")->AsNumber(), 1.5);
}

TEST_F(PlaytestProgramTest, ItGivesUpAfterFourGameHours) {
    // Without a map there is nothing to unlock, so the goal stays out of reach until the default
    // limit of 14400 game seconds.
    EXPECT_EQ(Launch({"--unlocks", "all"}), 1);
    EXPECT_THAT(Program->Output(), HasSubstr("4:00:00 Giving up. The bot is waiting for a map"));
    EXPECT_EQ(LastLine().Find("game_seconds")->AsNumber(), 4 * 60 * 60);
}

TEST_F(PlaytestProgramTest, AScreenshotThatCannotBeWrittenIsAnErrorAndFailsTheRun) {
    // A plain file stands where the screenshot's path needs a folder. The run itself has nothing
    // to do, so the one error comes from the picture, and the report is still written.
    Data.Write("file", "");
    EXPECT_EQ(Launch({"--seconds", "0", "--screenshot", Data / "file/last.png"}), 1);
    EXPECT_EQ(LastLine().Find("errors")->AsInteger(), 1);
}

TEST_F(PlaytestProgramTest, ItRefusesADataFolderThatCannotBeUsedAndASaveThatCannotBeRead) {
    Data.Write("file", "");
    // A folder in the database's place cannot be read as a file even by root, whom permission bits
    // would not stop.
    std::filesystem::create_directories(Data / "unreadable/prefs.db");
    const std::pair<Path, std::string> cases[] = {
        {Data / "file", "The data folder {} cannot be used: Not a directory"},
        {Data / "file/saves", "The data folder {} cannot be used: Not a directory"},
        {Data / "unreadable", "The save {}/prefs.db cannot be read"},
    };
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder.string());
        // Launch would pass the fixture's own data folder, so the command is put together here.
        Program.emplace(Words{Files::ProgramFolder() / "playtest", "--data-dir", folder, "--overlay", Content.Path()});
        EXPECT_EQ(Program->Wait(), 1);
        // The pattern comes from the table and is not known at compile time, hence fmt::runtime.
        EXPECT_THAT(Program->ErrorOutput(), HasSubstr(fmt::format(fmt::runtime(reason), folder.string())));
        EXPECT_EQ(Program->Output(), "");
    }
}

TEST_F(PlaytestProgramTest, ItRefusesBadOptionsAndAGameThatDoesNotStart) {
    Content.Write("broken/scenes/Empty.json", "{");
    // 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit seed can
    // hold. It must be refused, not wrapped to 0.
    const std::pair<Words, std::string> cases[] = {
        {{"--unlocks", "most"}, "most"},
        {{"--unlocks", "-1"}, "-1"},
        {{"--seconds", "-5"}, "-5"},
        {{"--seconds", "nan"}, "nan"},
        {{"--seed", "x"}, "\"x\" is not a seed"},
        {{"--seed", "-1"}, "\"-1\" is not a seed"},
        {{"--seed", "18446744073709551616"}, "\"18446744073709551616\" is not a seed"},
        {{"--seed", "1e23"}, "\"1e23\" is not a seed"},
        {{"--seed", "2.5"}, "\"2.5\" is not a seed"},
        {{"--size", "540"}, "screen size"},
        {{"--fast"}, "--fast"},
        {{"--map", "Empty"}, "Empty"},
        {{"--overlay", Content / "missing"}, "not a folder"},
        {{"--overlay", Content / "broken"}, "cannot be opened"},
    };
    for (const auto& [options, reason] : cases) {
        SCOPED_TRACE(reason);
        EXPECT_NE(Launch(options), 0);
        EXPECT_THAT(Program->ErrorOutput(), HasSubstr(reason));
        EXPECT_EQ(Program->Output(), "");
    }
    EXPECT_NE(Testing::Process({Files::ProgramFolder() / "playtest"}).Wait(), 0) << "It must not play the user's saves";
}

}  // namespace
}  // namespace Playtest
