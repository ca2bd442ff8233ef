/*
 * Bakes solids, each taken as a box, into a Detour navigation mesh and a map of floor heights.
 * `Baker::Run` draws the boxes into columns of cells as floor or furniture, blanks what lies in or
 * too near an obstacle, and outlines the rest as polygons. The stages share two members: `floors`,
 * filled by the first and narrowed by the second, and `polygons`, made from it by the third, so
 * their order is fixed.
 */
#include "platform/navigation/bake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Platform {
namespace {

// Recast and Detour objects must go back through their own free functions, so the deleter is given
// along with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The same unit as the height map's, so that Recast's levels can be stored there unchanged.
constexpr float kCellHeight = HeightMap::kUnit;
constexpr int kMostHeadroom = 250;  ///< Cells; Recast counts the room above a floor in one byte.
// Counted in plan: with cells of 0.1 m this allows 300,000 square metres.
constexpr double kMostCells = 3e7;
constexpr float kSmallestIsland = 0.5f;  ///< Square metres.
constexpr float kSmallestRegion = 4;     ///< Square metres; smaller ones are merged with a neighbour.
constexpr float kLongestEdge = 3;        ///< Metres; long thin polygons mislead the search for the shortest path.
constexpr float kOutlineError = 1.1f;    ///< Cells.

using Face = std::array<Vec3, 4>;

// Each face is its middle plus and minus two half edges. Axes wrap around: face 4 lies at minus y
// and is spanned by z and x. `Radius` widens the box on every side.
std::array<Face, 6> FacesOf(const Shape& shape) {
    const glm::mat3 axes = glm::mat3_cast(shape.Rotation);
    const auto reach = [&](int axis) { return axes[axis % 3] * (shape.HalfSize[axis % 3] + shape.Radius); };
    std::array<Face, 6> faces;
    for (int i = 0; i < 6; ++i) {
        const Vec3 middle = shape.Center + (i < 3 ? reach(i) : -reach(i));
        const Vec3 u = reach(i + 1), v = reach(i + 2);
        faces[i] = {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
    }
    return faces;
}

void Require(bool hasWorked, std::string_view problem) {
    if (!hasWorked) throw Error("The navigation mesh cannot be baked: {}", problem);
}

/// The stages from solids to polygons.
class Baker {
public:
    Baker(std::span<const Shape> solids, const BakeSettings& settings) : solids(solids), settings(settings) {}

    BakedNavMesh Run() {
        Rasterize();
        KeepClearOfObstacles();
        BuildPolygons();
        return {Pack(), Heights()};
    }

private:
    // Half a cell of tolerance keeps a top meant to lie exactly at `HighestFloor` from failing
    // through rounding.
    bool IsFloor(const Shape& solid) const { return solid.Extents().Max.y <= settings.HighestFloor + kCellHeight / 2; }
    // With cells of 0.1 m, 0.5 square metres are 50 cells.
    int CellsIn(float squareMetres) const { return RoundToInt(squareMetres / (settings.CellSize * settings.CellSize)); }

    // Only floors set the extent, so furniture beyond them does not enlarge the grid. The agent's
    // height on top leaves room for what hangs low over the highest floor.
    Bounds Volume() const {
        std::optional<Bounds> volume;
        for (const Shape& solid : solids) {
            const Bounds box = solid.Extents();
            if (IsFloor(solid)) volume = volume.value_or(box).Including(box.Min).Including(box.Max);
        }
        Require(volume.has_value(), "there is no floor");
        // Floors at round heights then lie in the middle of a cell, where rounding cannot split them over two.
        volume->Min.y = std::floor(volume->Min.y) - kCellHeight / 2;
        volume->Max.y += settings.AgentHeight;
        return *volume;
    }

    void Rasterize() {
        const Bounds volume = Volume();
        const Vec3 cells = glm::ceil(volume.Size() / settings.CellSize);
        // Tested before the sizes become integers and memory is asked for; the product is taken in
        // double.
        Require(double{cells.x} * cells.z <= kMostCells, "the cells are too small for a floor this large");
        const Owned<rcHeightfield> columns(rcAllocHeightfield(), &rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *columns, int(cells.x), int(cells.z), &volume.Min.x, &volume.Max.x,
                                    settings.CellSize, kCellHeight),
                "out of memory");
        for (const Shape& solid : solids) {
            // Furniture is drawn too, because it limits the headroom above a floor, but its own
            // top is not for walking.
            const unsigned char area = IsFloor(solid) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            for (const Face& face : FacesOf(solid)) {
                // The underside of a thick floor would be a second storey.
                if (area == RC_WALKABLE_AREA && (face[0].y + face[2].y) / 2 < solid.Center.y) continue;
                rcRasterizeTriangle(&context, &face[0].x, &face[1].x, &face[2].x, area, *columns, 0);
                rcRasterizeTriangle(&context, &face[0].x, &face[2].x, &face[3].x, area, *columns, 0);
            }
        }
        // An agent of 1.5 m needs 150 cells; one taller than 2.5 m is treated as 2.5 m here.
        const int headroom = std::min(RoundToInt(settings.AgentHeight / kCellHeight), kMostHeadroom);
        // This measures the gap up to the next span, so all solids must be drawn first. It has to
        // precede the compact form, which takes over only walkable spans.
        rcFilterWalkableLowHeightSpans(&context, headroom, *columns);
        Require(rcBuildCompactHeightfield(&context, headroom, RoundToInt(settings.StepHeight / kCellHeight), *columns,
                                          *floors),
                "out of memory");
    }

    void KeepClearOfObstacles() {
        // Only a solid's faces were drawn, which leaves the floor inside a tall one open.
        for (const Shape& solid : solids) {
            if (IsFloor(solid)) continue;
            const Bounds box = solid.Extents();
            // The faces together cover the outline of a tilted box as well. Starting one agent's
            // height lower blocks the floor beneath low solids: for 1.5 m, an underside at 1.2 m
            // blocks a floor at 0, one at 2 m does not.
            for (const Face& face : FacesOf(solid)) {
                rcMarkConvexPolyArea(&context, &face[0].x, 4, box.Min.y - settings.AgentHeight, box.Max.y, RC_NULL_AREA,
                                     *floors);
            }
        }
        // Erosion comes last, so that the margin also grows around the areas just blanked. A
        // radius of 0.3 m is 3 cells of 0.1 m.
        Require(rcErodeWalkableArea(&context, RoundToInt(settings.AgentRadius / settings.CellSize), *floors),
                "out of memory");
    }

    void BuildPolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), &rcFreeContourSet);
        const int longestEdge = RoundToInt(kLongestEdge / settings.CellSize);
        // Each call needs the result of the one before, and `&&` stops at the first failure.
        Require(rcBuildDistanceField(&context, *floors) &&
                    rcBuildRegions(&context, *floors, 0, CellsIn(kSmallestIsland), CellsIn(kSmallestRegion)) &&
                    rcBuildContours(&context, *floors, kOutlineError, longestEdge, *outlines) &&
                    rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
                "the layout is too intricate");
        // Erosion may have left nothing, for instance when the floor is narrower than the agent.
        Require(polygons->npolys > 0, "there is no room to walk");
        std::fill_n(polygons->flags, polygons->npolys, 1);  // A search passes over polygons without a flag.
    }

    HeightMap Heights() const {
        // Recast rounds a floor up to the top of its cell, and floors lie in the middle.
        const Vec3 origin{floors->bmin[0], floors->bmin[1] - kCellHeight / 2, floors->bmin[2]};
        const auto levelOf = [&](Int2 cell) {
            // Blanking changes a span's area but keeps the span, so heights also exist in the
            // margins where the mesh has none. The last span is the column's highest.
            const rcCompactCell& column = floors->cells[cell.y * floors->width + cell.x];
            return column.count > 0 ? floors->spans[column.index + column.count - 1].y : HeightMap::kNoFloor;
        };
        // For a lowest point of -0.2 the grid starts at -1.005. A floor at 0 is then 100.5 cells
        // up and rounds to 101, and from this origin of -1.01 that gives 0 again.
        return {origin, settings.CellSize, {floors->width, floors->height}, levelOf};
    }

    std::vector<unsigned char> Pack() const {
        // Fields left at zero mean no detail mesh, so Detour knows only the polygons' own heights.
        dtNavMeshCreateParams source{};
        source.verts = polygons->verts;
        source.vertCount = polygons->nverts;
        source.polys = polygons->polys;
        source.polyFlags = polygons->flags;
        source.polyAreas = polygons->areas;
        source.polyCount = polygons->npolys;
        source.nvp = polygons->nvp;
        rcVcopy(source.bmin, polygons->bmin);
        rcVcopy(source.bmax, polygons->bmax);
        source.walkableHeight = settings.AgentHeight;
        source.walkableRadius = settings.AgentRadius;
        source.walkableClimb = settings.StepHeight;
        source.cs = settings.CellSize;
        source.ch = kCellHeight;
        source.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&source, &data, &size), "the layout is too intricate");
        // Detour allocated the data; this frees it once the vector has its copy.
        const Owned<void> owner(data, &dtFree);
        return {data, data + size};
    }

    // Only a view: the caller's solids must outlive the baker.
    std::span<const Shape> solids;
    BakeSettings settings;
    rcContext context{false};
    Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), &rcFreePolyMesh};
};

}  // namespace

void BakeSettings::Describe(Fields& fields) {
    fields("AgentRadius", AgentRadius)("AgentHeight", AgentHeight)("StepHeight", StepHeight);
    fields("HighestFloor", HighestFloor)("CellSize", CellSize);
}

BakedNavMesh BakeNavMesh(std::span<const Shape> solids, const BakeSettings& settings) {
    // The cell size is a divisor later on. NaN fails these comparisons too, and so throws.
    Require(settings.CellSize > 0 && settings.AgentHeight > 0 && settings.AgentRadius >= 0 && settings.StepHeight >= 0,
            "its sizes must be positive");
    return Baker(solids, settings).Run();
}

}  // namespace Platform
