#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// Turns the first finger, or the mouse, into press, move and release calls with screen positions in pixels.
/// Its owner calls `Update` once a frame.
class SimpleMouseInput {
public:
    using Callback = std::function<void(const Vec3& position)>;

    /// Any of the calls may be empty.
    void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
    /// A press calls down; then each frame calls move while the finger stays, moved or not, and up when it lifts.
    void Update();
    /// Forgets the press without a call.
    void ReleaseMouse() { IsPressed = false; }

    Vec3 MoveDistance() const { return LastMousePosition - FirstDownPosition; }

    Vec3 FirstDownPosition{0};  ///< Where the press began.
    Vec3 LastMousePosition{0};
    Vec3 Delta{0};  ///< Since the last frame.
    bool IsPressed = false;

private:
    Callback _onMouseDown, _onMouseMove, _onMouseUp;
};

}  // namespace Tallowick
