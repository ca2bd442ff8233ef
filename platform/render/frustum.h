#pragma once

#include <array>

#include "platform/base/maths.h"

namespace Platform {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int side = 0; side < 6; ++side)
            planes[side] = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
    }

    /// May also be true for a box that only comes near a corner.
    bool Touches(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() / 2.0f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace Platform
