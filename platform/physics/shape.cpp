#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_maths.h"

namespace Platform {
namespace {

constexpr float kTouchingGap = 1e-4f;
/// Motion that closes a gap by less than this fraction of its length runs along the surface.
constexpr float kGrazing = 1e-5f;
constexpr int kMaxSweepSteps = 16;

/// The box inside a shape.
btBoxShape CoreOf(const Shape& shape) {
    btBoxShape core(btVector3(1, 1, 1));
    core.setImplicitShapeDimensions(ToBullet(shape.HalfSize));  // The constructor would take a margin off.
    return core;
}

}  // namespace

Bounds Shape::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
    return {Center - reach, Center + reach};
}

Separation Separate(const Shape& shape, const Shape& other) {
    const btBoxShape core = CoreOf(shape), otherCore = CoreOf(other);
    const float skins = shape.Radius + other.Radius;
    btGjkEpaSolver2::sResults nearest;
    const bool areApart = btGjkEpaSolver2::Distance(&core, ToBullet(shape.Center, shape.Rotation), &otherCore,
                                                    ToBullet(other.Center, other.Rotation),
                                                    ToBullet(shape.Center - other.Center), nearest);
    if (!areApart) return {-skins, Vec3(0)};
    const Vec3 between = FromBullet(nearest.witnesses[0] - nearest.witnesses[1]);
    return {glm::length(between) - skins, Normalized(between)};
}

std::optional<SweepHit> Sweep(const Shape& shape, const Vec3& motion, const Shape& obstacle) {
    // Each step goes as far as the plane between the two, so it never overshoots, however long the motion is.
    const float leastApproach = kGrazing * glm::length(motion);
    SweepHit hit;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Separation separation = Separate(shape.MovedBy(motion * hit.Fraction), obstacle);
        const float approach = -glm::dot(motion, separation.Normal);
        if (approach <= leastApproach) return std::nullopt;
        hit.Normal = separation.Normal;
        if (separation.Gap < kTouchingGap) break;
        hit.Fraction += separation.Gap / approach;
        if (hit.Fraction > 1) return std::nullopt;
    }
    return hit;
}

}  // namespace Platform
