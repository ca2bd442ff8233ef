#pragma once

#include "game/core/common.h"

namespace Platform::UI {

class Control;
class Joystick;

}  // namespace Platform::UI

namespace Playtest {

using namespace Tarnmoor;

/// The bot's only hold on the game: one finger on the screen.
class Finger {
public:
    /// Holds the joystick so that the player walks in that direction of the world. False while no touch reaches it.
    bool Steer(const Vec3& direction);
    void Lift();
    /// Taps the control where nothing covers it. False when there is no such place, or it would do nothing.
    bool Tap(const UI::Control& control);

private:
    bool GrabJoystick();

    bool isDown = false;
    Ref<UI::Joystick> joystick;
    Vec2 origin;     ///< Pixels; where it came down.
    float push = 0;  ///< Pixels from there at which it steers.
    Vec2 position;
};

}  // namespace Playtest
