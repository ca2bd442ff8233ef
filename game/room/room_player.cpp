/*
 * Moves the player each frame relative to the camera, and keeps the ground position in the
 * preferences between runs. OnPause writes the position that OnCreate reads back.
 */
#include "game/room/room_player.h"

#include "platform/render/camera.h"
#include "platform/scene/prelude.h"

namespace Tarnmoor {

using namespace Platform;

namespace {

constexpr std::string_view kSavedX = "RoomPlayerX";
constexpr std::string_view kSavedZ = "RoomPlayerZ";

/// Along the ground, and no longer than 1.
Vec3 Steering() {
    const Vec3 right = Camera::Main()->GetTransform().Right();
    // The cross product with up is level however far the camera tilts, so pushing up never steers
    // into the ground.
    const Vec3 away = glm::cross(right, kUp);
    const Vec3 steering = right * CurrentInput().Axis(kHorizontalAxis) + away * CurrentInput().Axis(kVerticalAxis);
    // Two full axes would give a length of about 1.41 and a faster diagonal; this cuts it to 1 but
    // leaves a half push at 0.5.
    return MoveTowards(Vec3(0), steering, 1);
}

const RegisterComponent<RoomPlayer> kRoomPlayer;

}  // namespace

void RoomPlayer::Describe(Fields& fields) {
    fields("Body", Body)("Animator", Animator)("Speed", Speed)("TurnSpeed", TurnSpeed);
}

void RoomPlayer::OnCreate() {
    const Vec3 start = Position();
    // The height stays that of the scene, and a missing key falls back to the scene's own
    // position.
    GetTransform().SetPosition({Prefs().GetFloat(kSavedX, start.x), start.y, Prefs().GetFloat(kSavedZ, start.z)});
}

void RoomPlayer::OnUpdate() {
    const Vec3 steering = Steering();
    Body->Move(steering * Speed * Time::Delta());
    // Set before the early return, so that the animation also hears of the player standing still.
    Animator->SetFloat("MoveSpeed", glm::length(Body->Velocity()));
    // A zero vector gives no direction to look in, so the last facing is kept.
    if (steering == Vec3(0)) return;
    Transform& transform = GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(steering), TurnSpeed * Time::Delta()));
}

void RoomPlayer::OnPause(bool isPaused) {
    if (!isPaused) return;
    Prefs().SetFloat(kSavedX, Position().x);
    Prefs().SetFloat(kSavedZ, Position().z);
}

}  // namespace Tarnmoor
