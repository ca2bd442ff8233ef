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

    /// Whether the box does anywhere on its way along `sweep`. May also be true when it only comes near a corner.
    bool Touches(const Bounds& box, const Vec3& sweep = Vec3(0)) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() / 2.0f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 inwards(plane);
            const float reach = glm::dot(glm::abs(inwards), half) + std::max(glm::dot(inwards, sweep), 0.0f);
            return glm::dot(plane, center) + reach >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace Platform
