/*
 * Opens an SDL window with an OpenGL ES context and keeps it in step with the game's device. Sizes
 * come in two units: the desktop's points, in which SDL places windows and the mouse, and pixels,
 * in which the game draws. PixelsPerPoint links the two, and every conversion goes through it.
 */
#include "platform/host/window.h"

#include <utility>

#include <SDL.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kSmallestSide = 120;
/// Of the display's height, which leaves room for the title bar.
constexpr float kTallestShare = 0.92f;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// The connection lasts as long as the process, since graphics drivers do not clean up when they are unloaded.
void ConnectToDisplay() {
    // Left to itself, the library would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("There is no display to open a window on: {}", SDL_GetError());
}

// Shrinks the phone's screen to the display's height and never enlarges it. With 1000 usable
// points, a phone 1840 high is scaled by 1000 * 0.92 / 1840 = 0.5. If the display cannot be
// measured, the full size stands.
Int2 PhoneSizeThatFits() {
    const Vec2 phone = Device().ScreenSize;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return phone;
    return phone * std::min(1.0f, static_cast<float>(usable.h) * kTallestShare / phone.y);
}

SDL_Window* OpenWindow(const std::string& title, std::optional<Int2> wantedSize) {
    ConnectToDisplay();
    // The fallback size is worked out even when a size was asked for, and it queries the display,
    // so the connection must come first.
    const Int2 size = wantedSize.value_or(PhoneSizeThatFits());
    // SDL reads these attributes when it creates the window and its context, so they have to be
    // set beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has buffers of its own.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// The header declares `window` before `context`, so the window is made first and destroyed last. A
// window that failed leaves the context null too, which lets one check cover both.
Window::Window(const std::string& title, std::optional<Int2> size)
    : window(OpenWindow(title, size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) throw Error("A window with OpenGL ES 3 cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
}

void Window::Synchronise(Device& device) {
    // Taking the request out of the device applies it once, so the user can still resize the
    // window afterwards.
    if (const std::optional<Int2> wanted = std::exchange(device.WantedResolution, std::nullopt)) {
        // SDL wants points: 1080 pixels at 2 pixels a point are 540.
        const Int2 points(glm::round(Vec2(*wanted) / PixelsPerPoint()));
        SDL_SetWindowSize(window.get(), points.x, points.y);
    }
    device.ScreenSize = PixelSize();
    // A point of the desktop stands for a phone's density-independent pixel.
    device.Dpi = Device().Dpi * PixelsPerPoint();
    // `verticalSync` starts empty, which equals neither true nor false, so the first call sets the
    // interval whatever the device asks for.
    if (std::exchange(verticalSync, device.VerticalSync) != device.VerticalSync)
        SDL_GL_SetSwapInterval(device.VerticalSync ? 1 : 0);
    (device.KeepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Window::Present() const {
    SDL_GL_SwapWindow(window.get());
}

Vec2 Window::ToScreenPoint(Int2 point) const {
    // The half aims at the middle of the point. In a window 1920 pixels high at 2 pixels a point,
    // y = 0 lies 1 pixel from the top and comes out as 1919.
    const Vec2 fromTop = (Vec2(point) + 0.5f) * PixelsPerPoint();
    return {fromTop.x, static_cast<float>(PixelSize().y) - fromTop.y};
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // If the query fails or the rate is unknown, the rate stays 0 and the usual one is used.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so that nothing divides by a side of 0.
    return glm::max(size, 1);
}

float Window::PixelsPerPoint() const {
    // The width alone sets the scale, which is taken to hold for the height as well.
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(width, 1));
}

}  // namespace Platform
