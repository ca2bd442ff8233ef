#pragma once

#include "platform/scene/scene.h"

namespace Platform {

/// A point of view that a `CameraRig` may take. It looks along its own forward direction at what it follows.
class VirtualCamera : public Component {
public:
    int Priority = 10;      ///< The rig shows the highest; among equals, the one enabled last.
    Ref<Transform> Follow;  ///< Without one, the view is simply the camera's own place.
    Vec3 FollowOffset;      ///< From the followed object to the point in the middle of the picture.
    float Distance = 10;    ///< Metres from that point.
    float Damping = 0;      ///< Seconds in which the view makes up two thirds of its lag.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    void Track(float seconds);

    std::optional<Vec3> focus;  ///< None until it has tracked once, so that it starts on its target.
};

/// Puts its object, which has the real camera, at the best virtual camera, and glides over when that changes.
class CameraRig : public Component {
public:
    float BlendTime = 1;  ///< Seconds.

    void Describe(Fields& fields) override { fields("BlendTime", BlendTime); }
    void OnCreate() override;

    /// Makes this frame's move now instead of after the late updates, for what is placed by the camera's view.
    void CatchUp();
    Ref<VirtualCamera> Live() const { return live; }

private:
    Ref<VirtualCamera> live;
    Placement blendStart;
    float blendLeft = 0;
    std::int64_t movedInFrame = -1;
};

}  // namespace Platform
