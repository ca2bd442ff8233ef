#include "tools/playtest/bot/finger.h"

#include "game/world/actors/character_movement_controller.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_router.h"

namespace Playtest {
namespace {

/// Where it tries a rectangle, in fractions of each side: where a thumb would go first, and a backdrop's rim last.
constexpr std::array kTouchPlaces{0.25f, 0.5f, 0.75f, 0.02f, 0.98f};
/// The share of the joystick's reach that it uses. Beyond the reach it would pull the base along.
constexpr float kPushShare = 0.9f;

/// A point of the screen at which a touch presses `control`.
std::optional<Vec2> FindTouchPoint(const UI::Control& control) {
    if (!control.IsUsable()) return {};
    const Rect area = control.GetRect().WorldRect();
    for (const float y : kTouchPlaces) {
        for (const float x : kTouchPlaces) {
            const Vec2 point = area.Min + area.Size() * Vec2(x, y);
            if (CurrentDevice().ScreenRect().Contains(point) &&
                UI::PointerRouter::Current().PressTargetAt(point) == Ref(control.Object()))
                return point;
        }
    }
    return {};
}

}  // namespace

bool Finger::Steer(const Vec3& direction) {
    // The joystick lets go of a finger when it is hidden, or when the interface is switched off.
    if (isDown && !(joystick && joystick->IsPressed())) {
        Lift();
        return false;
    }
    if (!isDown) return GrabJoystick();

    const Vec3 onScreen = AngleAxis(-CharacterMovementController::kViewHeading, kUp) * direction;
    position = origin + Normalized(Vec2(onScreen.x, onScreen.z)) * push;
    CurrentInput().MoveTouch(position);
    return true;
}

void Finger::Lift() {
    if (std::exchange(isDown, false)) CurrentInput().EndTouch(position);
}

bool Finger::Tap(const UI::Control& control) {
    const std::optional<Vec2> point = FindTouchPoint(control);
    if (!point) return false;
    Lift();
    CurrentInput().BeginTouch(*point);
    CurrentInput().EndTouch(*point);
    return true;
}

bool Finger::GrabJoystick() {
    if (!joystick || !joystick->IsRunning()) joystick = CurrentScene().FindFirst<UI::Joystick>();
    const std::optional<Vec2> point = joystick ? FindTouchPoint(*joystick) : std::nullopt;
    if (!point) return false;

    UI::RectTransform& area = joystick->GetRect();
    push = kPushShare * joystick->Reach * area.WorldRect().Size().x / area.Size().x;
    origin = position = *point;
    isDown = true;
    CurrentInput().BeginTouch(origin);
    return true;
}

}  // namespace Playtest
