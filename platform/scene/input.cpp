/*
 * Turns queued signals into the state of one frame. `BeginFrame` clears what belonged to the last
 * frame, then applies signals in order until one has to wait, which holds back all those behind
 * it.
 */
#include "platform/scene/input.h"

namespace Platform {

float Input::Axis(std::string_view name) const {
    const auto either = [&](Key a, Key b) { return !IsTyping && (IsHeld(a) || IsHeld(b)) ? 1.0f : 0.0f; };
    float value = axes.ValueOr(name, 0);
    if (name == kHorizontalAxis) value += either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == kVerticalAxis) value += either(Key::Up, Key::W) - either(Key::Down, Key::S);
    // An axis held at 0.5 with the right arrow down makes 1.5, which is cut to 1.
    return std::clamp(value, -1.0f, 1.0f);
}

void Input::SetAxis(std::string_view name, float value) {
    axes[std::string(name)] = value;
}

void Input::BeginFrame() {
    changed.reset();
    typed.clear();
    scroll = {};
    std::erase_if(touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    // Keeps the finger and its position but drops last frame's movement, so one that sends nothing
    // reads as still.
    for (Touch& touch : touches) touch = {touch.Id, touch.Position, {}, TouchPhase::Stationary};
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

bool Input::Apply(const Signal& signal) {
    switch (signal.kind) {
        case Signal::KeyDown:
        case Signal::KeyUp:
            if (held[signal.id] == (signal.kind == Signal::KeyDown)) return true;
            // A key changes once a frame: of a press and release queued together, the release
            // waits.
            if (changed[signal.id]) return false;
            held.flip(signal.id);
            changed.set(signal.id);
            return true;
        case Signal::Wheel: scroll += signal.position; return true;
        case Signal::Text: typed += signal.text; return true;
        default: return ApplyTouch(signal);
    }
}

bool Input::ApplyTouch(const Signal& signal) {
    const auto touch = std::ranges::find(touches, signal.id, &Touch::Id);
    if (touch != touches.end()) {
        // A new touch shows as `Began` for a whole frame, and a lifted one must be erased before
        // its id can begin again.
        if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;
        touch->Delta += signal.position - touch->Position;
        touch->Position = signal.position;
        touch->Phase = signal.kind == Signal::TouchUp ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (signal.kind == Signal::TouchDown) {
        touches.push_back({signal.id, signal.position});
    }
    // With several fingers down only the oldest moves the pointer; with none, the mouse does.
    if (touches.empty() || touches.front().Id == signal.id) {
        pointer = signal.position;
    }
    return true;
}

}  // namespace Platform
