/*
 * Moves a camera and several props without physics. The camera copies its target's movement at a
 * fixed offset, while each prop runs a tween whose completion calls the same method again, which
 * makes the loop endless. The travelling prop first waits its turn and then follows the points of
 * its path.
 */
#include "game/world/kitchenline/movers.h"

#include "game/world/actors/acting_animation_controller.h"
#include "platform/animation/tweens.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<CameraController> kCameraController("Kitchenline.CameraController");
const RegisterComponent<Waypoints> kWaypoints("Kitchenline.Waypoints");
const RegisterComponent<FlippingObject> kFlippingObject;
const RegisterComponent<MovingObject> kMovingObject;
const RegisterComponent<TravelingObject> kTravelingObject;

}  // namespace

void CameraController::OnStart() {
    if (!target) {
        if (const auto character = CurrentScene().FindFirst<Tarnmoor::ActingAnimationController>())
            target = character->GetTransform();
    }
    // Measured once, so the distance set up in the scene is the one that is kept.
    if (target) offset = Position() - target->Position();
}

void CameraController::OnLateUpdate() {
    if (target) GetTransform().SetPosition(target->Position() + offset);
}

void FlippingObject::Flip() {
    constexpr float kFlipTime = 0.5f;
    Transform& body = GetTransform();
    // The hop and the half turn run together after a pause of 1 to 3 seconds, drawn anew for each
    // round. The jump aims at the prop's own position, so it lands where it stood.
    Sequence(body)
        .AppendInterval(Random::Range(1.0f, 3.0f))
        .Append(Tweens::Jump(body, Position(), /*height=*/1, /*count=*/1, kFlipTime))
        .Join(Tweens::LocalRotate(body, {0, 0, 180}, kFlipTime, RotateMode::Add))
        .OnComplete(this, [this] { Flip(); });
}

void MovingObject::OnStart() {
    originalPosition = Position();
    Move();
}

void MovingObject::Move() {
    // Every round has to begin from the same place, as the tween ends at 0.7 on the local axis.
    GetTransform().SetPosition(originalPosition);
    Tweens::LocalMoveAlong(GetTransform(), /*axis=*/2, /*to=*/0.7f, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { Move(); });
}

// World positions in the order of the children, so reordering them changes the route.
std::vector<Vec3> Waypoints::GetPoints() const {
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& point : Object().Children()) points.push_back(point->Position());
    return points;
}

void TravelingObject::Travel() {
    constexpr float kTravelTime = 5;
    if (waypoints->GetPointCount() < 2) return;
    Tweens::Path(GetTransform(), waypoints->GetPoints(), kTravelTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        GetTransform().SetPosition(originalPosition);
        Travel();
    });
    // Starts 2.5 seconds into the 5 second trip and lasts 0.3, so the full turn is over well
    // before the next round.
    Tweens::LocalRotate(GetTransform(), {360, 0, 0}, 0.3f, RotateMode::Add).SetDelay(kTravelTime / 2);
}

Routine TravelingObject::WaitForTurn() {
    meshRenderer = GetComponentInChildren<MeshRenderer>();
    originalPosition = Position();
    meshRenderer->SetEnabled(false);
    // The first sibling has index 0 and does not wait, the third waits 2 seconds. Each stays
    // hidden until its turn.
    co_await Seconds(Object().SiblingIndex());
    meshRenderer->SetEnabled(true);
    Travel();
}

}  // namespace Hollowpine::Kitchenline
