/*
 * Answers where a walker can stand and how it gets from one point to another, by searching a baked
 * Detour mesh of a single tile. A search snaps both ends to the mesh, swaps an unreachable end for
 * the nearest point on the start's island, finds a corridor of polygons and pulls it tight into
 * corners. NavMesh then copies the corners out, setting them on the height map or adding up their
 * distances. Its const methods still write to the searcher's shared buffers, so a route must be
 * used up before the next search.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

constexpr int kAnyIsland = -1;
constexpr int kMostSearchNodes = 65535;
constexpr float kFirstSearchReach = 0.5f;

/// A point on the mesh.
struct Spot {
    Vec3 Position;
    dtPolyRef Polygon = 0;
};

/// Keeps the nearest of the polygons it is shown that lie on one island.
class NearestOnIsland final : public dtPolyQuery {
public:
    Spot Nearest;
    float Distance = std::numeric_limits<float>::max();

    NearestOnIsland(const dtNavMeshQuery& query, const std::vector<int>& islands, int island, const Vec3& point)
        : query(query), islands(islands), island(island), point(point) {}

    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            // The pointer difference is the polygon's index in its tile, by which the islands are
            // numbered.
            if (island != kAnyIsland && islands[polygons[i] - tile->polys] != island) continue;
            Vec3 closest;
            query.closestPointOnPoly(refs[i], &point.x, &closest.x, nullptr);
            const float distance = glm::length(Flat(closest - point));
            // Wider searches show the same polygons again; those do not beat the distance already
            // held, so they change nothing.
            if (distance >= Distance) continue;
            Distance = distance;
            Nearest = {closest, refs[i]};
        }
    }

private:
    const dtNavMeshQuery& query;
    const std::vector<int>& islands;
    int island;
    Vec3 point;
};

}  // namespace

/// The Detour mesh, and room for the longest search on it, so that searching allocates nothing.
class NavMesh::Searcher {
public:
    /// The result of a search, which lasts until the next.
    struct Route {
        std::span<const Vec3> Points;
        bool IsComplete = false;
    };

    explicit Searcher(std::vector<unsigned char> bakedData) : data(std::move(bakedData)) {
        if (dtStatusFailed(mesh.init(data.data(), static_cast<int>(data.size()), 0))) {
            throw Error("The navigation mesh is damaged");
        }
        const int polygonCount = Tile().header->polyCount;
        // A mesh of 100 polygons gets 108 nodes, one of 70000 gets the cap of 65535.
        query.init(&mesh, std::min(polygonCount + 8, kMostSearchNodes));
        corridor.resize(polygonCount);
        points.resize(polygonCount + 2);
        NumberIslands();
    }

    Spot Nearest(const Vec3& wanted, int island) const {
        const Bounds box{Corner(Tile().header->bmin), Corner(Tile().header->bmax)};
        // This also stops NaN, and numbers so large that their square overflows.
        if (!std::isfinite(LengthSquared(wanted))) throw Error("A walk cannot begin or end at infinity");
        const Vec3 middle = glm::clamp(wanted, box.Min, box.Max);
        NearestOnIsland search(query, islands, island, wanted);
        for (float reach = kFirstSearchReach;; reach *= 2) {
            // The box reaches the mesh's full height both up and down, so it covers all floors
            // wherever the middle lies.
            const Vec3 halfSize(reach, box.Size().y, reach);
            query.queryPolygons(&middle.x, &halfSize.x, &filter, &search);
            // A find further off than `reach` may not be the nearest: at 0.5, a polygon touching
            // the box's corner is 0.71 away, while one 0.6 away along an axis lies outside the
            // box. So the box doubles until the find is within reach, or until it is sure to cover
            // the whole mesh.
            if (search.Distance <= reach || reach > glm::length(box.Size())) return search.Nearest;
        }
    }

    Route Search(const Vec3& from, const Vec3& to) {
        const Spot start = Nearest(from, kAnyIsland);
        Spot end = Nearest(to, kAnyIsland);
        const bool isComplete = IslandOf(start) == IslandOf(end);
        // The path search needs a goal that is connected to the start, so the end is sought again
        // on the start's island alone.
        if (!isComplete) end = Nearest(to, IslandOf(start));

        const int length = FindCorridor(start, end);
        int count = 0;
        // Detour writes bare triples of floats, so this needs Vec3 to be just three floats in a
        // row.
        query.findStraightPath(&start.Position.x, &end.Position.x, corridor.data(), length, &points[0].x, nullptr,
                               nullptr, &count, static_cast<int>(points.size()));
        return {std::span(points).first(count), isComplete};
    }

private:
    static Vec3 Corner(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }
    const dtMeshTile& Tile() const { return *mesh.getTile(0); }
    int IslandOf(const Spot& point) const { return islands[mesh.decodePolyIdPoly(point.Polygon)]; }

    // Floods outwards from each polygon that has no number yet. An island is named after its
    // lowest polygon: if 0 and 1 are joined and 2 is alone, they get 0, 0 and 2.
    void NumberIslands() {
        islands.assign(Tile().header->polyCount, kAnyIsland);
        std::vector<int> open;
        for (int first = 0; first < std::ssize(islands); ++first) {
            for (open.push_back(first); !open.empty();) {
                const int index = open.back();
                open.pop_back();
                if (islands[index] != kAnyIsland) continue;
                islands[index] = first;
                const dtPoly& polygon = Tile().polys[index];
                for (const int neighbour : std::span(polygon.neis, polygon.vertCount)) {
                    // Detour stores a neighbour as its index plus one, and 0 for an outer edge: 5
                    // means polygon 4.
                    if (neighbour != 0) open.push_back(neighbour - 1);
                }
            }
        }
    }

    /// Fills `corridor` with the polygons of the way, and returns how many they are.
    int FindCorridor(const Spot& start, const Spot& end) {
        // The search measures between the middles of edges, and may miss a straight line that is free.
        const int room = static_cast<int>(corridor.size());
        int length = 0;
        float fraction = 0;
        query.raycast(start.Polygon, &start.Position.x, &end.Position.x, &filter, &fraction, nullptr, corridor.data(),
                      &length, room);
        // The ray ignores height and may finish on a polygon above or below the wanted one, so its
        // corridor counts only if it ends on the right one.
        if (fraction >= 1 && length > 0 && corridor[length - 1] == end.Polygon) return length;
        query.findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &filter, corridor.data(),
                       &length, room);
        return length;
    }

    // Declared before the mesh, which points into these bytes without owning them, so that they
    // outlive it. They must not be resized.
    std::vector<unsigned char> data;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<int> islands;  ///< For each polygon, a number that it shares with all those it is connected to.
    std::vector<dtPolyRef> corridor;
    std::vector<Vec3> points;
};

// Measures in three dimensions, unlike `Waypoint::DistanceToEnd`; with fewer than two corners it
// is 0.
float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i) length += glm::distance(Corners[i - 1], Corners[i]);
    return length;
}

NavMesh::NavMesh(BakedNavMesh baked)
    : searcher(std::make_unique<Searcher>(std::move(baked.Polygons))), heights(std::move(baked.Heights)) {}

// Defined here because destroying the searcher needs its complete type.
NavMesh::~NavMesh() = default;

Vec3 NavMesh::NearestPoint(const Vec3& point) const {
    return OnGround(searcher->Nearest(point, kAnyIsland).Position);
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const Searcher::Route route = searcher->Search(from, to);
    NavPath path{.IsComplete = route.IsComplete};
    for (const Vec3& corner : route.Points) path.Corners.push_back(OnGround(corner));
    return path;
}

void NavMesh::PlanWalk(const Vec3& from, const Vec3& to, std::vector<Waypoint>& waypoints) const {
    const Searcher::Route route = searcher->Search(from, to);
    waypoints.assign(1, {from});
    for (const Vec3& corner : route.Points) waypoints.push_back({corner});
    // Adds up from the end, whose distance stays 0: legs of 3 and 4 metres give 7, 4 and 0.
    for (std::size_t i = waypoints.size() - 1; i > 0; --i) {
        const float stretch = glm::length(Flat(waypoints[i].Position - waypoints[i - 1].Position));
        waypoints[i - 1].DistanceToEnd = waypoints[i].DistanceToEnd + stretch;
    }
}

}  // namespace Platform
