#pragma once

#include "tests/support/drawn_test.h"
#include "tests/support/process.h"

namespace Testing {

/// The real `tarnmoor` program in a real window, on an X server of the test's own.
/// Points are pixels from the window's bottom left, as in the game.
class WindowTest : public testing::Test {
protected:
    WindowTest();

    /// The game's command line, on `Data` and with `Content` as an overlay.
    std::vector<std::string> Command() const;
    /// The variables that lead a program to this display and to no sound device.
    std::vector<std::string> Environment() const;
    /// Starts `Game`, and waits until its window shows a picture. Throws when it does not.
    void Launch();

    /// What the window shows now.
    Image Screenshot() const;
    /// Waits until the pixel at `point` has that colour.
    [[nodiscard]] bool Shows(Int2 point, const Color& color, int tolerance = 3) const;

    void MoveMouse(Int2 point) const;
    void PressMouse() const { Xdotool({"mousedown", "1"}); }
    void ReleaseMouse() const { Xdotool({"mouseup", "1"}); }
    void Click(Int2 point) const;
    /// `key` is a name such as "Up" or "w".
    void PressKey(const std::string& key) const { Xdotool({"keydown", key}); }
    void ReleaseKey(const std::string& key) const { Xdotool({"keyup", key}); }
    void ShrinkTo(Int2 newSize);
    void Minimise() const { Xdotool({"windowunmap", "--sync", window}); }
    void Restore() const;
    /// Closes the message box of `program`, a game other than the one launched, as a user would, should one come
    /// before it ends: a refusal to start waits in one where the display can show it.
    void CloseAnyMessageBox(Process& program) const;

    TempFolder Data;
    TempFolder Content;

private:
    /// Returns its output, and throws when it fails.
    std::string Xdotool(std::vector<std::string> arguments) const;

    TempFolder screenFolder;  ///< The server keeps its pixels in a file here.
    Process server;
    std::string display;
    std::string window;
    Int2 size{540, 960};

protected:
    std::optional<Process> Game;  ///< Last, so that it ends before its server.
};

}  // namespace Testing
