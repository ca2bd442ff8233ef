#include "game/world/interaction/interactor_reach.h"

#include "game/world/interaction/interactor_controller.h"
#include "platform/render/camera.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<InteractorReach> kInteractorReach;

/// A camera that looks along the floor would stretch the reach without end.
constexpr float kLeastDownwardLook = 0.2f;

}  // namespace

void InteractorReach::Describe(Fields& fields) {
    fields("Interactor", Interactor)("BodyHeight", BodyHeight);
}

void InteractorReach::OnCreate() {
    shape = GetComponent<CapsuleCollider>();
    shape->IsTrigger = true;
    Aim();
}

void InteractorReach::OnLateUpdate() {
    Aim();
}

void InteractorReach::Aim() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 look = camera ? camera->GetTransform().Forward() : Vec3(0, -1, 0);
    // A point at the top of the head is drawn where the view's ray through it meets the floor.
    headOnFloor = Flat(look) * (BodyHeight / std::max(-look.y, kLeastDownwardLook));
    const float reach = glm::length(headOnFloor);
    // The capsule lies along its object's y axis: tip that axis over onto the floor, towards where the head is drawn.
    const float heading = reach > 0 ? glm::degrees(std::atan2(headOnFloor.x, headOnFloor.z)) : 0;
    GetTransform().SetRotation(FromEuler({90, heading, 0}));
    shape->Height = reach + 2 * shape->Radius;
    shape->Center = {0, reach / 2, 0};
}

}  // namespace Tarnmoor
