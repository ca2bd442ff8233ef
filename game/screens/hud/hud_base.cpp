#include "game/screens/hud/hud_base.h"

#include "game/core/progression/game_manager.h"
#include "game/world/actors/acting_animation_controller.h"

namespace Tarnmoor {
namespace {

constexpr float kOverPlayerAlpha = 0.3f;  ///< A marker that lies over the player lets them show through.
constexpr float kPlayerHeight = 1.5f;     ///< Metres, from the feet to the top of the head.
constexpr float kPlayerHalfWidth = 40;    ///< Reference pixels either side of the player's middle.

}  // namespace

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
    group->Alpha = isVisible ? (IsOverPlayer() ? kOverPlayerAlpha : 1) : 0;
}

bool HUDBase::IsOverPlayer() const {
    const Ref<GameManager> hub = GameManager::Instance();
    const Ref<ActingAnimationController> player = hub ? hub->Player : nullptr;
    if (!player) return false;
    const Vec3 feet = mainCamera->WorldToScreenPoint(player->Position());
    const Vec3 head = mainCamera->WorldToScreenPoint(player->Position() + kUp * kPlayerHeight);
    const float halfWidth = kPlayerHalfWidth * CurrentDevice().ScreenRect().Size().x / 1080;
    const Rect body{Vec2(std::min(feet.x, head.x) - halfWidth, std::min(feet.y, head.y)),
                    Vec2(std::max(feet.x, head.x) + halfWidth, std::max(feet.y, head.y))};
    return rectangle->WorldRect().Overlaps(body);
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
