/*
 * Packs a grid of floor levels into blocks and looks them up by position. The constructor and `At`
 * must agree on the order, row by row, of blocks and of cells within one.
 */
#include "platform/navigation/height_map.h"

namespace Platform {

HeightMap::HeightMap(const Vec3& origin, float cellSize, Int2 size, const std::function<std::uint16_t(Int2)>& levelOf)
    : origin(origin), cellSize(cellSize), size(size), blockCount((size + kBlockSide - 1) / kBlockSide) {
    for (int index = 0; index < blockCount.x * blockCount.y; ++index) {
        const Int2 corner = Int2(index % blockCount.x, index / blockCount.x) * kBlockSide;
        std::array<std::uint16_t, kCellsInBlock> levels{};
        for (int i = 0; i < kCellsInBlock; ++i) {
            // A grid 20 cells wide takes 3 blocks; places 20 to 23 repeat cell 19.
            levels[i] = levelOf(glm::min(corner + Int2(i % kBlockSide, i / kBlockSide), size - 1));
        }
        Block& block = blocks.emplace_back(Block{std::ranges::max(levels)});
        // Gaps do not make a block uneven, so `At` gives them the level around them.
        if (std::ranges::all_of(levels, [&](int level) { return level == block.Level || level == kNoFloor; })) continue;
        block.FirstCell = static_cast<int>(cells.size());
        cells.insert(cells.end(), levels.begin(), levels.end());
    }
}

std::optional<float> HeightMap::At(const Vec3& point) const {
    const Vec2 place = Vec2(point.x - origin.x, point.z - origin.z) / cellSize;
    // Flooring comes before the cast: -0.5 becomes -1 and is refused, where a cast would give 0.
    if (!Rect{Vec2(0), Vec2(size - 1)}.Contains(glm::floor(place))) return std::nullopt;
    const Int2 which = Int2(place) / kBlockSide, within = Int2(place) % kBlockSide;
    const Block& block = blocks[which.y * blockCount.x + which.x];
    const int level = block.FirstCell < 0 ? block.Level : cells[block.FirstCell + within.y * kBlockSide + within.x];
    return level == kNoFloor ? std::nullopt : std::optional(origin.y + float(level) * kUnit);
}

}  // namespace Platform
