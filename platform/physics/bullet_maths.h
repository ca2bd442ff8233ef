/*
 * Converts vectors, rotations and transforms between the platform's maths types and Bullet's.
 */
#pragma once

// For this folder's sources only.

#include <LinearMath/btTransform.h>

#include "platform/base/maths.h"

namespace Platform {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    // Bullet takes w last, whereas glm's constructor in FromBullet takes it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

}  // namespace Platform
