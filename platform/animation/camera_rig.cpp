/*
 * Moves a view to the best of the enabled virtual cameras, blending when the choice changes. Once
 * a frame, the rig lets every enabled camera follow its target, picks by priority, and places its
 * own transform between the pose it had at the switch and the chosen camera's present pose.
 */
#include "platform/animation/camera_rig.h"

#include "platform/animation/ease.h"
#include "platform/scene/references.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<VirtualCamera> kVirtualCamera;
const RegisterComponent<CameraRig> kCameraRig;

struct VirtualCameras {
    std::vector<Ref<VirtualCamera>> Running;  ///< In the order they were enabled.
};

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields("Priority", Priority)("Follow", Follow)("FollowOffset", FollowOffset)("Distance", Distance)("Damping",
                                                                                                       Damping);
}

void VirtualCamera::OnEnable() {
    // A camera that is enabled again starts on its target, not gliding from where it last looked.
    focus.reset();
    Engine::Local<VirtualCameras>().Running.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Engine::Local<VirtualCameras>().Running, Ref(this));
}

void VirtualCamera::Track(float seconds) {
    if (!Follow) return;
    const Vec3 wanted = Follow->Position() + FollowOffset;
    // With `Damping` at 0.5, about 0.37 of the gap is left after half a second.
    focus = focus && Damping > 0 ? Lerp(wanted, *focus, std::exp(-seconds / Damping)) : wanted;
    GetTransform().SetPosition(*focus - GetTransform().Forward() * Distance);
}

void CameraRig::OnCreate() {
    Engine::Current().On(Phase::Cameras).Subscribe(this, &CameraRig::CatchUp);
}

void CameraRig::CatchUp() {
    // The frame number is stored as it is compared, so a second call in one frame does nothing.
    if (!IsRunning() || std::exchange(movedInFrame, Time::Frame()) == Time::Frame()) return;

    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Engine::Local<VirtualCameras>().Running) {
        // Cameras not chosen are tracked too, so their damping is up to date when they take over.
        camera->Track(Time::Delta());
        // On equal priority the camera enabled last wins.
        if (!best || camera->Priority >= best->Priority) best = camera;
    }
    if (!best) return;

    Transform& view = GetTransform();
    if (live && live != best) {
        // Starting from the view itself avoids a jump when a switch interrupts a blend. The first
        // camera is taken without one.
        blendStart = {view.Position(), view.Rotation()};
        blendLeft = BlendTime;
    }
    live = best;
    blendLeft = std::max(blendLeft - Time::Delta(), 0.0f);
    const float share = blendLeft > 0 ? Eased(Ease::InOutSine, 1 - blendLeft / BlendTime) : 1;
    const Transform& goal = best->GetTransform();
    view.SetPositionAndRotation(Lerp(goal.Position(), blendStart.Position, 1 - share),
                                Slerp(goal.Rotation(), blendStart.Rotation, 1 - share));
}

}  // namespace Platform
