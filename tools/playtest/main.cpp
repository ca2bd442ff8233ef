/*
 * Reads the command line into Options, has a Playthrough run with them and prints its report.
 * Remarks go to standard output while it plays and the report follows them; the exit code repeats
 * whether the run succeeded. An exception ends it with a message on standard error instead.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "tools/playtest/playthrough.h"

namespace {

using namespace Playtest;

// The bindings and callbacks refer to `options` itself, so it must outlive the parse. An option
// that is not given leaves its field at the default.
void DescribeOptions(CLI::App& commandLine, Options& options) {
    const auto readUnlocks = [&](const std::string& text) { options.Unlocks = ParseUnlocks(text); };
    const auto readSize = [&](const std::string& text) { options.Launch.ScreenSize = ParseScreenSize(text); };
    const auto readSeconds = [&](double seconds) {
        // NaN and positive infinity both pass a plain `seconds < 0` test, hence the first check.
        if (!std::isfinite(seconds) || seconds < 0) throw Error("{} is not a number of seconds", seconds);
        options.Seconds = seconds;
    };
    commandLine.add_option("--data-dir", options.Launch.DataFolder, "Play on the saves in this folder")
        ->type_name("DIR")
        ->required();
    commandLine
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.Seed = ParseSeed(text); }, "Of the game's random numbers")
        ->type_name("N");
    commandLine
        .add_option("--overlay", options.Launch.Overlays, "Let this folder's resources replace the shipped ones")
        ->type_name("DIR");
    commandLine.add_option("--map", options.Map, "Play this map in place of the last one played")->type_name("NAME");
    commandLine.add_option_function<std::string>("--unlocks", readUnlocks, "End when the map has so many unlocks")
        ->type_name("N|all");
    commandLine.add_option_function<double>("--seconds", readSeconds, "End after so much game time")->type_name("S");
    commandLine.add_flag("--idle", options.IsIdle, "Only close what pops up, and leave the café to itself");
    commandLine.add_flag("--travel", options.IsTravelling,
                         "Go on by the world map to the next map when this one is finished, and count unlocks there");
    commandLine.add_option("--screenshot", options.Screenshot, "Draw the last frame into this PNG")->type_name("FILE");
    commandLine.add_option_function<std::string>("--size", readSize, "Of the screen")->type_name("WxH");
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Lets a bot play Tarnmoor Café without a window. The last line is its report, as JSON.");
    DescribeOptions(commandLine, options);
    // The macro returns from main by itself for --help or arguments that do not parse, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    // An empty name would mean the user's own saves.
    if (options.Launch.DataFolder.empty()) throw Error("--data-dir needs a folder");

    Playthrough playthrough(options, [](const std::string& remark) { fmt::print("{}\n", remark); });
    Report report = playthrough.Play();
    // Read after Play, so that the peak covers the whole run.
    report.PeakMegabytes = PeakResidentMegabytes();
    fmt::print("{}\n", report.ToJson().Dump());
    return report.IsSuccess ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // The locals of main are gone by now: a function try block destroys them before its handler
    // runs.
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
