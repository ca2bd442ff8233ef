/*
 * Moves a visitor through the queue by coroutines, leaving the departure and the wait at the head
 * to derived classes.
 */
#include "game/world/actors/visitor.h"

#include "game/core/helpers/util.h"

namespace Tarnmoor {

void Visitor::OnCreate() {
    if (!NavMeshController) NavMeshController = GetComponent<Tarnmoor::NavMeshController>();
}

void Visitor::UpdateQueue(Ref<Transform> queuePoint, bool isFirst) {
    StartRoutine(MoveQueue(queuePoint));
    // Starts beside the walk, not after it, so ReachHead has to wait for arrival itself.
    if (isFirst) StartRoutine(ReachHead());
}

Ref<SceneObject> Visitor::Appear(const Vec3& position) {
    NavMeshController->Warp(position, Quat());
    return Util::ShowRandom(AvatarList);
}

Routine Visitor::MoveQueue(Ref<Transform> queuePoint) {
    constexpr float kTurnTime = 0.2f;
    SetOut(queuePoint->Position());
    co_await Arrival();

    const Quat arrivedFacing = GetTransform().Rotation();
    for (float elapsed = 0; elapsed < kTurnTime;) {
        GetTransform().SetRotation(Slerp(arrivedFacing, queuePoint->Rotation(), elapsed / kTurnTime));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops short of the full turn, so the exact facing is set here.
    GetTransform().SetRotation(queuePoint->Rotation());
}

}  // namespace Tarnmoor
