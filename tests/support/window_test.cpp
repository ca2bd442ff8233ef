/*
 * Drives the game from outside: it runs on an Xvfb server of its own, xdotool moves the mouse and
 * presses keys, and the picture is read from the file where the server keeps its screen. The
 * constructor starts the server and learns its display, then Launch starts the game and finds the
 * window that the later calls act on. X counts rows from the top and the tests from the bottom, so
 * both screenshots and mouse positions turn y over.
 */
#include "tests/support/window_test.h"

#include <sstream>

namespace Testing {
namespace {

// Places of 32-bit numbers in the header of an X window dump, and the size of an entry of the palette after it.
constexpr std::size_t kHeaderSizeField = 0;
// Fields are counted in numbers, not bytes: field 12 begins at byte 48.
constexpr std::size_t kBytesPerLineField = 12;
constexpr std::size_t kPaletteSizeField = 19;
constexpr std::size_t kPaletteEntryBytes = 12;

std::size_t HeaderField(std::string_view dump, std::size_t field) {
    std::size_t number = 0;
    // The highest byte comes first: 00 00 02 1C gives 540. Without the cast, a byte from 0x80 up
    // could be negative and set all the higher bits.
    for (const char byte : dump.substr(field * 4, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

// The server's screen is as large as the window, which therefore lies in its top left corner.
WindowTest::WindowTest()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-fbdir", screenFolder.Path(), "-nolisten",
              "tcp", "-noreset", "-nocursor"}) {
    // The server picks a free display and writes its number, so a finished line such as "99" means
    // it is ready. A server that has ended stops the wait early.
    if (!Eventually([&] { return server.Output().ends_with('\n') || !server.IsRunning(); }) || !server.IsRunning())
        throw Error("Xvfb does not start: {}", server.ErrorOutput());
    display = ":" + FirstLine(server.Output());
}

std::vector<std::string> WindowTest::Command() const {
    return {Files::ProgramFolder() / "tarnmoor", "--data-dir", Data.Path(), "--overlay", Content.Path(), "--size",
            fmt::format("{}x{}", size.x, size.y)};
}

std::vector<std::string> WindowTest::Environment() const {
    // Entries without a value are removed, so that nothing inherited draws the game to another
    // display or video driver.
    return {"DISPLAY=" + display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=null", "LANG=C", "LANGUAGE"};
}

void WindowTest::Launch() {
    Game.emplace(Command(), Environment());
    const auto showsPicture = [&] {
        const Image screen = Screenshot();
        // A screen that is black all over counts as no picture yet.
        return std::ranges::any_of(screen.Pixels(), [](Pixel pixel) { return pixel != ToPixel(kBlack); });
    };
    if (!Eventually([&] { return showsPicture() || !Game->IsRunning(); }) || !Game->IsRunning())
        throw Error("The game shows nothing: {}", Game->ErrorOutput());
    window = FirstLine(Xdotool({"search", "--onlyvisible", "--class", "tarnmoor"}));
    Xdotool({"windowfocus", "--sync", window});
}

Image WindowTest::Screenshot() const {
    const std::string dump = Files::Read(screenFolder / "Xvfb_screen0").value_or("");
    // The pixels follow the header and the palette: with 160 bytes and 256 entries they would
    // begin at 160 + 256 * 12 = 3232.
    const std::size_t start =
        HeaderField(dump, kHeaderSizeField) + HeaderField(dump, kPaletteSizeField) * kPaletteEntryBytes;
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        // Row 0 of the image is the window's lowest, row 959 of the dump at full height.
        const char* bgr = &dump.at(start + (size.y - 1 - y) * HeaderField(dump, kBytesPerLineField));
        // A pixel takes four bytes, blue first; the fourth is passed over.
        for (int x = 0; x < size.x; ++x, bgr += 4) image.At(x, y) = Pixel(bgr[2], bgr[1], bgr[0], 255);
    }
    return image;
}

bool WindowTest::Shows(Int2 point, const Color& color, int tolerance) const {
    return Eventually([&] { return testing::Value(Screenshot().At(point.x, point.y), HasColor(color, tolerance)); });
}

void WindowTest::MoveMouse(Int2 point) const {
    Xdotool({"mousemove", std::to_string(point.x), std::to_string(size.y - 1 - point.y)});
}

void WindowTest::Click(Int2 point) const {
    MoveMouse(point);
    Xdotool({"click", "1"});
}

void WindowTest::ShrinkTo(Int2 newSize) {
    // Neither side can grow, and later screenshots and mouse positions go by the new size.
    size = glm::min(newSize, size);
    Xdotool({"windowsize", window, std::to_string(size.x), std::to_string(size.y)});
}

void WindowTest::Restore() const {
    // The window must be mapped before it can take the focus, so the first command waits for that.
    Xdotool({"windowmap", "--sync", window, "windowfocus", "--sync", window});
}

void WindowTest::CloseAnyMessageBox(Process& program) const {
    std::string box;
    const bool isShown = Eventually([&] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Tarnmoor Café$"}, Environment());
        // The exit code is ignored, since a search that finds nothing is no error here; Xdotool
        // would throw for a failed one.
        search.Wait();
        std::istringstream found(search.Output());
        for (std::string line; std::getline(found, line);) {
            // The launched game's own window may match the title too, so it is left out.
            if (line != window) box = line;
        }
        return !box.empty() || !program.IsRunning();
    });
    if (isShown && !box.empty()) Xdotool({"windowfocus", "--sync", box, "key", "--window", box, "Return"});
}

std::string WindowTest::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, Environment());
    if (xdotool.Wait() != 0) throw Error("xdotool {} failed: {}", arguments[1], xdotool.ErrorOutput());
    return xdotool.Output();
}

}  // namespace Testing
