/*
 * Turns the command line into launch options and runs the game in a window; an exception that
 * escapes either step is printed, shown in a box and turned into a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "platform/host/desktop.h"
#include "platform/host/host.h"

namespace {

const std::string kTitle = "Tarnmoor Café";

}  // namespace

int main(int argc, char** argv) try {
    Platform::LaunchOptions launch;

    CLI::App commandLine(kTitle);
    // The options write straight into launch, so it must outlive the parsing.
    commandLine.add_option("--data-dir", launch.DataFolder, "Keep the saves in this folder")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { launch.ScreenSize = Platform::ParseScreenSize(text); },
            "Open the window at this size")
        ->type_name("WxH");
    commandLine.add_option("--overlay", launch.Overlays, "Let this folder's resources replace the shipped ones")
        ->type_name("DIR");
    // This macro returns from main by itself after a parse error or a request for help, so no
    // window opens then.
    CLI11_PARSE(commandLine, argc, argv);

    Platform::RunInWindow(kTitle, launch);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarnmoor: {}\n", error.what());
    // Who started the game from a menu sees no terminal.
    Platform::Desktop::ShowErrorBox(kTitle, error.what());
    return EXIT_FAILURE;
}
