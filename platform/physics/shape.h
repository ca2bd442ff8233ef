#pragma once

#include <optional>

#include "platform/base/maths.h"

namespace Platform {

/// A box with a round skin. That is every collider's form: a sphere has a point for its box, a capsule a line.
struct Shape {
    Vec3 Center;
    Quat Rotation;
    Vec3 HalfSize;     ///< Of the box, without the skin.
    float Radius = 0;  ///< The thickness of the skin.

    Bounds Extents() const;
    Shape MovedBy(const Vec3& offset) const { return {Center + offset, Rotation, HalfSize, Radius}; }
    bool operator==(const Shape&) const = default;
};

/// How one shape lies to another.
struct Separation {
    float Gap = 0;  ///< Metres; negative when the skins overlap.
    Vec3 Normal;    ///< From the other shape towards this one; zero when even the boxes overlap.
};

/// Where a moving shape first touches another.
struct SweepHit {
    float Fraction = 0;  ///< Of the motion.
    Vec3 Normal;         ///< Away from what was hit.
};

Separation Separate(const Shape& shape, const Shape& other);
/// A shape that touches `obstacle` already hits it only by moving further in.
std::optional<SweepHit> Sweep(const Shape& shape, const Vec3& motion, const Shape& obstacle);

}  // namespace Platform
