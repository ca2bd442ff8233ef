/*
 * Polls the first touch each frame and keeps a press as two states in `IsPressed`: while up it
 * waits for a touch that begins, and while pressed it follows the pointer until that touch ends or
 * is gone.
 */
#include "foundation/components/simple_mouse_input.h"

namespace Tallowick {

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
    _onMouseDown = std::move(onMouseDown);
    _onMouseMove = std::move(onMouseMove);
    _onMouseUp = std::move(onMouseUp);
    IsPressed = false;
}

void SimpleMouseInput::Update() {
    const Input& input = CurrentInput();
    const std::span<const Touch> touches = input.Touches();
    const Vec3 pointer(input.PointerPosition(), 0);
    if (!IsPressed) {
        // Only a fresh touch counts, so a finger still held after `ReleaseMouse` starts no new
        // press.
        if (touches.empty() || touches.front().Phase != TouchPhase::Began) return;
        IsPressed = true;
        FirstDownPosition = LastMousePosition = pointer;
        Delta = Vec3(0);
        if (_onMouseDown) _onMouseDown(LastMousePosition);
        return;
    }
    const Vec3 previous = LastMousePosition;
    LastMousePosition = pointer;
    Delta = LastMousePosition - previous;
    // An empty list counts as a release too, so a press cannot stick when no `Ended` is seen.
    if (!touches.empty() && touches.front().Phase != TouchPhase::Ended) {
        if (_onMouseMove) _onMouseMove(LastMousePosition);
    } else {
        // Cleared before the call, so the callback already finds the press over.
        IsPressed = false;
        if (_onMouseUp) _onMouseUp(LastMousePosition);
    }
}

}  // namespace Tallowick
