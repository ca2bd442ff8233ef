#pragma once

#include "game/core/common.h"
#include "platform/animation/camera_rig.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Tarnmoor {

/// A marker on the screen that floats over an object of the café. Where it lies over the player, the player shows
/// through it.
class HUDBase : public Component {
public:
    void Describe(Fields& fields) override { fields("displayOffset", displayOffset); }
    void OnStart() override;
    void OnLateUpdate() override;

    HUDBase& SetTarget(Ref<Transform> targetTransform);
    HUDBase& SetTarget(Ref<Transform> targetTransform, const Vec3& offset);
    void SetOffset(const Vec3& offset) { displayOffset = offset; }

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

private:
    bool IsOverPlayer() const;

    Vec3 displayOffset;  ///< From the target, in the world.
    Ref<Transform> target;
    Ref<Camera> mainCamera;
    Ref<CameraRig> rig;
    Ref<UI::RectTransform> rectangle;
    Ref<UI::CanvasGroup> group;
};

}  // namespace Tarnmoor
