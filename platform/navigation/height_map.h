#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// The height of the floor over a grid. Polygons would smear a kerb into a slope across half a room.
/// Most floors are level, so cells are kept in square blocks, and a level block is a single number.
class HeightMap {
public:
    static constexpr float kUnit = 0.01f;  ///< Metres.
    static constexpr std::uint16_t kNoFloor = 0;

    /// `size` counts the cells along x and z; `levelOf` gives a cell's units above `origin`.
    HeightMap(const Vec3& origin, float cellSize, Int2 size, const std::function<std::uint16_t(Int2)>& levelOf);

    /// The floor's height under `point`; nothing when there is no floor near.
    std::optional<float> At(const Vec3& point) const;

private:
    static constexpr int kBlockSide = 8;
    static constexpr int kCellsInBlock = kBlockSide * kBlockSide;

    struct Block {
        std::uint16_t Level = kNoFloor;
        int FirstCell = -1;  ///< In `cells`, unless it is level.
    };

    Vec3 origin;
    float cellSize;
    Int2 size;
    Int2 blockCount;
    std::vector<Block> blocks;
    std::vector<std::uint16_t> cells;
};

}  // namespace Platform
