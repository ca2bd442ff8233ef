/*
 * Turns SDL's event queue into calls on the engine. Drain empties the queue without waiting, while
 * WaitWhileMinimised sleeps between events; both hand what they take to Handle, so quitting and
 * restoring the window work alike in either. The left button and mouse motion become a touch in
 * screen pixels, and the other inputs become key presses, typed text or scrolling.
 */
#include "platform/host/event_pump.h"

#include <SDL.h>

namespace Platform {
namespace {

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt}};
// clang-format on

/// Keys go by their place on the keyboard, so that WASD steers in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Counting on from the first key needs Key to list its letters and its function keys in the
    // same unbroken order as SDL: D lies 3 after A in both.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, code - SDL_SCANCODE_F1);
    for (const auto& [namedCode, key] : kNamedKeys) {
        if (namedCode == code) return key;
    }
    return std::nullopt;
}

}  // namespace

void EventPump::Drain() {
    const bool isTyping = engine.Input().IsTyping;
    // SDL sends typed text only while text input is active. Comparing the two states first means
    // that it is switched on a change and not on every call.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE)) (isTyping ? SDL_StartTextInput : SDL_StopTextInput)();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::WaitWhileMinimised() {
    // The timeout brings the loop back to its condition, so a quit request that came without an
    // event is still noticed.
    constexpr int kSignalCheckMilliseconds = 200;
    while (isMinimised && !engine.IsQuitRequested()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kSignalCheckMilliseconds)) Handle(event);
    }
}

void EventPump::Handle(const SDL_Event& event) {
    Input& input = engine.Input();
    switch (event.type) {
        case SDL_QUIT:  // The close box, SIGINT and SIGTERM alike.
            return engine.RequestQuit();
        case SDL_WINDOWEVENT:
            // Whatever the window event was, the flags are read afresh, and either one makes the
            // value true. A hidden window thus counts as minimised.
            return SetMinimised(SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) &
                                (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return input.TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event);
        case SDL_MOUSEMOTION: return input.MoveTouch(window.ToScreenPoint({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL: return input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
        default: return;
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
    if (!key) return;
    if (event.key.repeat) {
        // A held key repeats only in a text field, as a fresh press once the last one has been seen.
        if (!engine.Input().IsTyping || !engine.Input().IsHeld(*key)) return;
        // Letting go first makes the press below start from a key that is up.
        SetKey(*key, false);
    }
    SetKey(*key, event.type == SDL_KEYDOWN);
}

void EventPump::HandleButton(const SDL_Event& event) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT) SetKey(Key::MouseRight, isDown);
    if (event.button.button == SDL_BUTTON_MIDDLE) SetKey(Key::MouseMiddle, isDown);
    // Only the left button acts as a finger. Right and middle have been dealt with above, and
    // further buttons end here.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = window.ToScreenPoint({event.button.x, event.button.y});
    isDown ? engine.Input().BeginTouch(point) : engine.Input().EndTouch(point);
}

void EventPump::SetMinimised(bool minimised) {
    // The exchange stores the new state and yields the old one, so a run of window events that
    // change nothing does not pause or resume the engine again.
    if (std::exchange(isMinimised, minimised) != minimised) engine.SetPaused(minimised);
}

void EventPump::SetKey(Key key, bool isDown) {
    isDown ? engine.Input().PressKey(key) : engine.Input().ReleaseKey(key);
}

}  // namespace Platform
