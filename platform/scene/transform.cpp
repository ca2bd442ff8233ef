/*
 * Keeps world values in step with local ones by marking first and computing later. A changed local
 * value marks the transform and its descendants stale, and the next read rebuilds the pose or the
 * matrix, asking the parent, which refreshes itself the same way.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace Platform {

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    // Undoes the steps of `RefreshMatrix` in reverse order. With no parent or turn, position 2 and
    // scale 4, world 10 becomes (10 - 2) / 4 = 2.
    Vec3 local = (parent ? parent->InverseTransformPoint(point) : point) - localPosition;
    if (localRotation != Quat()) local = glm::conjugate(localRotation) * local;
    // An object scaled to nothing, as a popup is before it opens, has all its points in one place.
    for (int i = 0; i < 3; ++i) local[i] = localScale[i] != 0 ? local[i] / localScale[i] : 0;
    return local;
}

void Transform::MarkStale() {
    if (isStale) return;
    isStale = isMatrixStale = true;
    for (const Ref<SceneObject>& child : object.Children()) child->GetTransform().MarkStale();
}

void Transform::RefreshPose() const {
    world.position = parent ? parent->TransformPoint(localPosition) : localPosition;
    world.rotation = parent ? parent->Rotation() * localRotation : localRotation;
    world.scale = parent ? parent->WorldScale() * localScale : localScale;
    ++world.version;
    isStale = false;
}

void Transform::RefreshMatrix() const {
    // The pose must be refreshed too: were `isStale` left set, the next `MarkStale` would return
    // early and keep an outdated matrix.
    if (isStale) RefreshPose();
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    for (int i = 0; i < 3; ++i) matrix[i] = Vec4(axes[i] * localScale[i], 0);
    matrix[3] = Vec4(localPosition, 1);
    if (parent) matrix = parent->Matrix() * matrix;
    isMatrixStale = false;
}

}  // namespace Platform
