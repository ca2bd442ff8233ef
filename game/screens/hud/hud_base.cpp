#include "game/screens/hud/hud_base.h"

namespace Tarnmoor {

void HUDBase::OnStart() {
    mainCamera = Camera::Main();
    if (mainCamera) rig = mainCamera->GetComponent<CameraRig>();
    rectangle = UI::RectTransform::Of(Object());
    group = Object().GetOrAddComponent<UI::CanvasGroup>();
}

void HUDBase::OnLateUpdate() {
    if (!target || !mainCamera) return;
    // Placed by last frame's view, the marker would swim over its target whenever the player walks.
    if (rig) rig->CatchUp();
    GetTransform().SetPosition(mainCamera->WorldToScreenPoint(target->Position() + displayOffset));

    const Rect screen = CurrentDevice().ScreenRect();
    const bool isVisible =
        std::ranges::any_of(rectangle->WorldCorners(), [&](const Vec3& corner) { return screen.Contains(corner); });
    group->Alpha = isVisible ? 1 : 0;
}

HUDBase& HUDBase::SetTarget(Ref<Transform> targetTransform) {
    target = targetTransform;
    return *this;
}

HUDBase& HUDBase::SetTarget(Ref<Transform> targetTransform, const Vec3& offset) {
    SetOffset(offset);
    return SetTarget(targetTransform);
}

}  // namespace Tarnmoor
