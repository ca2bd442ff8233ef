/*
 * Turns a camera's settings and its object's position and rotation into matrices and point
 * conversions. The orthographic projection and both viewport conversions take the size of the view
 * from ViewSizeAt, which in turn takes its aspect from PixelSize.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<Camera> kCamera;

}  // namespace

// On equal depth the camera that comes earlier in the roster wins, because the comparison is
// strict.
Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::Members()) {
        if (!camera->TargetTexture && (!main || camera->Depth < main->Depth)) main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("FieldOfView", FieldOfView)("IsOrthographic", IsOrthographic)("OrthographicSize", OrthographicSize);
    fields("Near", Near)("Far", Far)("CullingMask", CullingMask);
    fields("Clear", Clear)("BackgroundColor", BackgroundColor)("Depth", Depth);
}

Int2 Camera::PixelSize() const {
    // A screen of size 0 counts as 1 by 1, which keeps Aspect from dividing by zero.
    return TargetTexture ? TargetTexture->Size() : glm::max(CurrentDevice().ScreenSize, 1);
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!IsOrthographic) return glm::perspective(glm::radians(FieldOfView), Aspect(), Near, Far);
    const Vec2 half = ViewSizeAt(0) / 2.0f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (point - Position());
    const Vec2 size = ViewSizeAt(local.z);
    // In perspective the view has no size at distance 0, so x and y become 0 there. Behind the
    // camera the size is negative and mirrors x and y, so check z first.
    return {size.y == 0 ? Vec2(0) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    return Position() + GetTransform().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // At 60 degrees and 10 metres this is 2 * 10 * tan(30 degrees), about 11.5.
    const float height = 2 * (IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
    return {height * Aspect(), height};
}

}  // namespace Platform
