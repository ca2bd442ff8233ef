/*
 * Files boxes in hashed cells of ever coarser grids, and finds those near a given box by visiting
 * the few cells that could hold them. Each bucket heads a doubly linked chain that runs through
 * the entries by id, and one extra bucket at the end holds the misfits. Place files a box again
 * only when it leaves its room. Searches compare rooms rather than the boxes themselves, so their
 * results stay valid while boxes move within them.
 */
#include "platform/physics/bounds_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

/// Metres of room given to a box that has moved, so that a walker is not filed anew at every step.
constexpr float kRoomToMove = 0.5f;
/// The width of the finest grid's cells, in metres; each further grid's are twice as wide.
constexpr double kFinestCell = 2;
/// Cells further out than this from the origin would lose precision; what lies there goes with the misfits.
constexpr double kFarthestCell = 0x1p40;
// Must be a power of two, since BucketOf masks with it; doubling keeps it one.
constexpr int kFirstBuckets = 64;
/// How far, in cells, a box reaches beyond the cell that holds its middle; a little more, for rounding.
constexpr double kReach = 0.5 + 1e-3;

bool IsWithin(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

/// Where a cell's coordinates are sound numbers.
bool IsUsable(double cellCoordinate) {
    return std::abs(cellCoordinate) < kFarthestCell;  // Also false for NaN.
}

}  // namespace

BoundsGrid::BoundsGrid() : buckets(kFirstBuckets + 1, -1) {
    found.reserve(256);
}

bool BoundsGrid::Place(int id, const Bounds& bounds) {
    if (id >= std::ssize(entries)) entries.resize(id + 1);
    Entry& entry = entries[id];
    // A new box gets no spare room, so one that never moves is filed tightly.
    if (entry.Bucket < 0) {
        entry.Room = bounds;
    } else {
        if (IsWithin(entry.Room, bounds)) return false;
        Unfile(id);
        entry.Room = bounds.Grown(kRoomToMove);
    }
    File(id);
    return true;
}

void BoundsGrid::Remove(int id) {
    if (id < std::ssize(entries) && entries[id].Bucket >= 0) Unfile(id);
}

const std::vector<int>& BoundsGrid::Near(const Bounds& bounds) {
    found.clear();
    // When the counter wraps to 0, old stamps could match new searches, so all are reset.
    if (++search == 0) {
        for (Entry& entry : entries) entry.LastSearch = 0;
        search = 1;
    }
    const int hashedCount = static_cast<int>(buckets.size()) - 1;
    for (int grid = 0; grid < kGrids; ++grid) {
        if (gridCounts[grid] == 0) continue;
        const double cell = std::ldexp(kFinestCell, grid);
        // A box reaches at most half a cell from its middle. With cells of 2 m, bounds from 4.5 to
        // 4.8 visit cells 1 and 2: a box 2 m wide with its middle at 3.6, in cell 1, reaches 4.6.
        const double firstX = std::floor(bounds.Min.x / cell - kReach),
                     lastX = std::floor(bounds.Max.x / cell + kReach);
        const double firstZ = std::floor(bounds.Min.z / cell - kReach),
                     lastZ = std::floor(bounds.Max.z / cell + kReach);
        const bool isNarrow = IsUsable(firstX) && IsUsable(lastX) && IsUsable(firstZ) && IsUsable(lastZ) &&
                              (lastX - firstX + 1) * (lastZ - firstZ + 1) <= hashedCount;
        if (!isNarrow) {
            // These buckets hold the boxes of all grids, so no further grid needs a look.
            for (int bucket = 0; bucket < hashedCount; ++bucket) Visit(bucket, bounds);
            break;
        }
        for (auto x = static_cast<std::int64_t>(firstX); x <= static_cast<std::int64_t>(lastX); ++x) {
            for (auto z = static_cast<std::int64_t>(firstZ); z <= static_cast<std::int64_t>(lastZ); ++z) {
                Visit(BucketOf(grid, x, z), bounds);
            }
        }
    }
    Visit(hashedCount, bounds);
    // Sorting by id makes the result independent of hashing and of the order of filing.
    std::ranges::sort(found);
    return found;
}

void BoundsGrid::File(int id) {
    // Grows before this box is linked. Its bucket is still negative, so GrowBuckets passes over
    // it; the 65th box turns 64 buckets into 128.
    if (++filedCount > std::ssize(buckets) - 1) GrowBuckets();
    Entry& entry = entries[id];
    const int hashedCount = static_cast<int>(buckets.size()) - 1;
    const float width = std::max(entry.Room.Size().x, entry.Room.Size().z);
    const Vec3 middle = entry.Room.Center();
    entry.Grid = 0;
    // A width of 5 m goes to grid 2, with cells of 8 m. Written with a negation so that a NaN
    // width fits no grid.
    for (double cell = kFinestCell; entry.Grid < kGrids && !(width <= cell); cell *= 2) ++entry.Grid;
    entry.Bucket = hashedCount;
    if (entry.Grid < kGrids) {
        const double cell = std::ldexp(kFinestCell, entry.Grid);
        const double x = std::floor(middle.x / cell), z = std::floor(middle.z / cell);
        if (IsUsable(x) && IsUsable(z)) {
            entry.Bucket = BucketOf(entry.Grid, static_cast<std::int64_t>(x), static_cast<std::int64_t>(z));
        } else {
            entry.Grid = kGrids;
        }
    }
    if (entry.Grid < kGrids) ++gridCounts[entry.Grid];

    entry.Previous = -1;
    entry.Next = std::exchange(buckets[entry.Bucket], id);
    if (entry.Next >= 0) entries[entry.Next].Previous = id;
}

void BoundsGrid::Unfile(int id) {
    Entry& entry = entries[id];
    (entry.Previous >= 0 ? entries[entry.Previous].Next : buckets[entry.Bucket]) = entry.Next;
    if (entry.Next >= 0) entries[entry.Next].Previous = entry.Previous;
    // Must mirror the count in File, as Near skips a grid whose count is 0.
    if (entry.Grid < kGrids) --gridCounts[entry.Grid];
    entry.Bucket = -1;
    --filedCount;
}

int BoundsGrid::BucketOf(int grid, std::int64_t x, std::int64_t z) const {
    std::uint64_t key = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15u;
    key ^= static_cast<std::uint64_t>(z) * 0xC2B2AE3D27D4EB4Fu;
    key ^= static_cast<std::uint64_t>(grid) * 0x165667B19E3779F9u;
    // Brings high bits down, because the mask below keeps only low ones.
    key ^= key >> 29;
    // With 64 hashed buckets the size is 65 and the mask 63, so the misfits' bucket is never
    // returned.
    return static_cast<int>(key & (buckets.size() - 2));
}

void BoundsGrid::GrowBuckets() {
    const int hashedCount = 2 * (static_cast<int>(buckets.size()) - 1);
    const int counted = filedCount;
    buckets.assign(hashedCount + 1, -1);
    gridCounts = {};
    // File counts the boxes anew and so cannot grow again midway; the saved count, which includes
    // the box now being filed, is put back at the end.
    filedCount = 0;
    for (int id = 0; id < std::ssize(entries); ++id) {
        if (entries[id].Bucket >= 0) File(id);
    }
    filedCount = counted;
}

void BoundsGrid::Visit(int bucket, const Bounds& bounds) {
    for (int id = buckets[bucket]; id >= 0; id = entries[id].Next) {
        Entry& entry = entries[id];
        // Cells may share a bucket, so a chain can be visited twice; the stamp lets each box be
        // reported once.
        if (std::exchange(entry.LastSearch, search) == search) continue;
        if (entry.Room.Overlaps(bounds)) found.push_back(id);
    }
}

}  // namespace Platform
