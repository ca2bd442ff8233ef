#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// The height of the floor in every cell of a grid. Polygons would smear a kerb into a slope across half a room.
struct HeightMap {
    static constexpr float kUnit = 0.01f;  ///< Metres.
    static constexpr std::uint16_t kNoFloor = 0;

    Vec3 Origin;
    float CellSize = 1;
    Int2 Size;                          ///< Cells along x and z.
    std::vector<std::uint16_t> Levels;  ///< Units above the origin, row by row.

    /// The floor's height under `point`, where there is one.
    std::optional<float> At(const Vec3& point) const {
        const Vec3 cell = (point - Origin) / CellSize;
        if (!(cell.x >= 0 && cell.z >= 0 && cell.x < float(Size.x) && cell.z < float(Size.y))) return std::nullopt;
        const std::uint16_t level = Levels[std::size_t(cell.z) * Size.x + std::size_t(cell.x)];
        return level == kNoFloor ? std::nullopt : std::optional(Origin.y + float(level) * kUnit);
    }
};

}  // namespace Platform
