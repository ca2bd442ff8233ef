#pragma once

#include <memory>
#include <string>

#include "platform/scene/device.h"

struct SDL_Window;

namespace Platform {

/// The game's resizable window, whose OpenGL ES 3 context is current for as long as it exists.
class Window {
public:
    /// Without a `size` it is a phone's screen that fits the display. Throws when there is no display.
    Window(const std::string& title, std::optional<Int2> size);

    /// Tells `device` about the screen, and does what the game has asked of it.
    void Synchronise(Device& device);
    /// Shows what has been drawn.
    void Present() const;

    /// From the desktop's points, counted from the top left, to pixels from the bottom left.
    Vec2 ToScreenPoint(Int2 point) const;
    /// Frames a second of the display it is on.
    int RefreshRate() const;

private:
    Int2 PixelSize() const;
    float PixelsPerPoint() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<bool> verticalSync;  ///< As last applied.
};

}  // namespace Platform
