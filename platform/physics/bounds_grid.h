#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// Finds, among many numbered boxes, those that may overlap a given one.
///
/// Seen from above, each box is filed in one square cell: that which holds its middle, on the finest of a few grids
/// whose cells are at least as wide as the box. Filing, moving and searching then cost the same on a floor of any size.
class BoundsGrid {
public:
    BoundsGrid();

    /// Adds the box `id`, or moves it. False when it is still within the room it had, and so has the same neighbours.
    bool Place(int id, const Bounds& bounds);
    void Remove(int id);

    /// The boxes whose room overlaps `bounds`, by id. The result lasts until the next search.
    const std::vector<int>& Near(const Bounds& bounds);
    /// The boxes that `id` can meet while both stay within their room, itself among them.
    const std::vector<int>& NeighboursOf(int id) { return Near(entries[id].Room); }

private:
    static constexpr int kGrids = 20;

    struct Entry {
        Bounds Room;
        int Grid = 0;     ///< `kGrids` for a box that fits in none, such as one of infinite size.
        int Bucket = -1;  ///< Negative while it is not filed.
        int Next = -1, Previous = -1;
        std::uint32_t LastSearch = 0;
    };

    void File(int id);
    void Unfile(int id);
    int BucketOf(int grid, std::int64_t x, std::int64_t z) const;
    /// Once the boxes outnumber the buckets, collisions make searches slow.
    void GrowBuckets();
    void Visit(int bucket, const Bounds& bounds);

    std::vector<Entry> entries;  ///< By id.
    std::vector<int> buckets;    ///< The first entry in each; the last one holds what fits in no grid.
    std::array<int, kGrids> gridCounts{};
    int filedCount = 0;
    std::uint32_t search = 0;
    std::vector<int> found;
};

}  // namespace Platform
