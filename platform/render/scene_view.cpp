#include "platform/render/scene_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr Vec3 kDefaultSunFromCamera{0.45f, -0.45f, 0.77f};
constexpr float kReceiverHeight = 2.5f;  ///< Metres above the ground up to which shadows are sure to fall on things.
constexpr float kCasterReach = 20;       ///< Metres towards the sun from which they are still cast.
constexpr float kSizeStep = 1;           ///< Metres. The map's extent changes in steps, so that it mostly does not.

/// The point at `height` that the camera sees at a corner of its view, or the nearest that is in range.
Vec3 SeenAt(const Camera& camera, Vec2 corner, float height, float range) {
    const Vec3 near = camera.ViewportToWorldPoint({corner, camera.Near});
    const Vec3 far = camera.ViewportToWorldPoint({corner, std::min(camera.Far, range)});
    if (far.y < near.y) return Lerp(near, far, InverseLerp(near.y, far.y, height));
    return height < near.y ? far : near;
}

ShadowView FitShadow(const Camera& camera, const Lighting& light, const Vec3& sunDirection) {
    // With the map upright as the camera sees it, a tall narrow view wastes few texels.
    const Vec3 up = glm::cross(sunDirection, camera.GetTransform().Right());
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection, LengthSquared(up) > 0.01f ? up : kUp)));

    std::optional<Bounds> seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        for (const float height : {light.GroundHeight, light.GroundHeight + kReceiverHeight}) {
            const Vec3 point = view * Vec4(SeenAt(camera, corner, height, light.ShadowDistance), 1);
            seen = seen.value_or(Bounds{point, point}).Including(point);
        }
    }

    // The map moves by whole texels, so that the edges of shadows hold still while the camera travels.
    const Vec2 size = glm::ceil(Vec2(seen->Size()) / kSizeStep + 0.25f) * kSizeStep;
    const Vec2 texel = size / float{ShadowView::kMapSide};
    const Rect area = Rect::Around(glm::round(Vec2(seen->Center()) / texel) * texel, size);
    const Mat4 projection =
        glm::ortho(area.Min.x, area.Max.x, area.Min.y, area.Max.y, seen->Min.z - kCasterReach, seen->Max.z + 1);
    return {projection * view, std::max(texel.x, texel.y)};
}

}  // namespace

SceneView::SceneView(const Camera& camera)
    : ViewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      Forward(camera.GetTransform().Forward()),
      Layers(camera.CullingMask),
      SunDirection(camera.GetTransform().Rotation() * kDefaultSunFromCamera) {
    const Ref<Platform::Light> sun = Platform::Light::Current();
    if (!sun) return;
    Light = *sun;
    SunDirection = sun->GetTransform().Forward();
    if (Light.ShadowStrength > 0) Shadow = FitShadow(camera, Light, SunDirection);
}

}  // namespace Platform
