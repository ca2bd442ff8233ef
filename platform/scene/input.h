#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ordered_map.h"

namespace Platform {

/// The keys of a keyboard, and the mouse buttons that are not the finger.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, Space, Escape, Return, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, MouseRight, MouseMiddle,
    // clang-format on
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen.
struct Touch {
    int Id = 0;
    Vec2 Position;  ///< Pixels from the bottom left.
    Vec2 Delta;     ///< Movement since the last frame.
    TouchPhase Phase = TouchPhase::Began;
};

inline constexpr std::string_view kHorizontalAxis = "Horizontal";
inline constexpr std::string_view kVerticalAxis = "Vertical";

/// Keys, touches and axes as they stand in this frame.
///
/// The host or a test feeds it at any time, and the game sees that from the next frame on. A press and its release
/// never fall into one frame, however quick they were.
class Input {
public:
    bool IsHeld(Key key) const { return held[Bit(key)]; }
    bool WentDown(Key key) const { return held[Bit(key)] && changed[Bit(key)]; }
    bool WentUp(Key key) const { return !held[Bit(key)] && changed[Bit(key)]; }

    /// The fingers that are down or were lifted in this frame, oldest first.
    std::span<const Touch> Touches() const { return touches; }
    /// Where the first finger or the mouse last was.
    Vec2 PointerPosition() const { return pointer; }
    /// Notches of the mouse wheel in this frame.
    Vec2 ScrollDelta() const { return scroll; }
    /// The UTF-8 text typed in this frame.
    const std::string& TypedText() const { return typed; }

    /// From -1 to 1. The arrow keys and WASD add to "Horizontal" and "Vertical".
    float Axis(std::string_view name) const;
    /// Holds an axis at `value` from now on, as an on-screen joystick does.
    void SetAxis(std::string_view name, float value);

    /// Set while a text field has the keyboard: the host then delivers text, and the keys do not steer.
    bool IsTyping = false;

    void PressKey(Key key) { Feed(Signal::KeyDown, static_cast<int>(key)); }
    void ReleaseKey(Key key) { Feed(Signal::KeyUp, static_cast<int>(key)); }
    void BeginTouch(Vec2 position, int id = 0) { Feed(Signal::TouchDown, id, position); }
    /// With no such finger down, this is the mouse moving.
    void MoveTouch(Vec2 position, int id = 0) { Feed(Signal::TouchMove, id, position); }
    void EndTouch(Vec2 position, int id = 0) { Feed(Signal::TouchUp, id, position); }
    void Scroll(Vec2 notches) { Feed(Signal::Wheel, 0, notches); }
    void TypeText(std::string text) { queue.push_back({Signal::Text, 0, {}, std::move(text)}); }

private:
    friend class Engine;

    struct Signal {
        enum Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Wheel, Text } kind;
        int id;
        Vec2 position;
        std::string text;
    };

    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
    void Feed(Signal::Kind kind, int id, Vec2 position = {}) { queue.push_back({kind, id, position}); }
    void BeginFrame();
    /// False when the signal has to wait for the next frame.
    bool Apply(const Signal& signal);
    bool ApplyTouch(const Signal& signal);

    std::deque<Signal> queue;
    std::bitset<64> held, changed;
    std::vector<Touch> touches;
    Vec2 pointer, scroll;
    std::string typed;
    OrderedMap<std::string, float> axes;
};

}  // namespace Platform
