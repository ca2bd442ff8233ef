#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

constexpr int kAnyIsland = -1;
constexpr int kMostSearchNodes = 65535;
constexpr float kFirstSearchReach = 0.5f;

/// Keeps the nearest of the polygons it is shown that lie on one island.
class NearestOnIsland final : public dtPolyQuery {
public:
    Waypoint Nearest;
    float Distance = std::numeric_limits<float>::max();

    NearestOnIsland(const dtNavMeshQuery& query, const std::vector<int>& islands, int island, const Vec3& point)
        : query(query), islands(islands), island(island), point(point) {}

    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            if (island != kAnyIsland && islands[polygons[i] - tile->polys] != island) continue;
            Vec3 closest;
            query.closestPointOnPoly(refs[i], &point.x, &closest.x, nullptr);
            if (glm::distance(closest, point) >= Distance) continue;
            Distance = glm::distance(closest, point);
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
        std::span<const dtPolyRef> Polygons;
        bool IsComplete = false;
    };

    explicit Searcher(std::vector<unsigned char> bakedData) : data(std::move(bakedData)) {
        if (dtStatusFailed(mesh.init(data.data(), static_cast<int>(data.size()), 0))) {
            throw Error("The navigation mesh is damaged");
        }
        const int polygonCount = Tile().header->polyCount;
        query.init(&mesh, std::min(polygonCount + 8, kMostSearchNodes));
        corridor.resize(polygonCount);
        points.resize(2 * polygonCount + 2);
        pointPolygons.resize(points.size());
        NumberIslands();
    }

    Waypoint Nearest(const Vec3& wanted, int island) const {
        const Bounds box{Corner(Tile().header->bmin), Corner(Tile().header->bmax)};
        if (!std::isfinite(LengthSquared(wanted))) throw Error("A walk cannot begin or end at infinity");
        const Vec3 middle = glm::clamp(wanted, box.Min, box.Max);
        NearestOnIsland search(query, islands, island, wanted);
        for (float reach = kFirstSearchReach;; reach *= 2) {
            const Vec3 halfSize(reach);
            query.queryPolygons(&middle.x, &halfSize.x, &filter, &search);
            if (search.Distance <= reach || reach > glm::length(box.Size())) return search.Nearest;
        }
    }

    Route Search(const Vec3& from, const Vec3& to, int straightPathOptions) {
        const Waypoint start = Nearest(from, kAnyIsland);
        Waypoint end = Nearest(to, kAnyIsland);
        const bool isComplete = IslandOf(start) == IslandOf(end);
        if (!isComplete) end = Nearest(to, IslandOf(start));

        const int length = FindCorridor(start, end);
        int count = 0;
        query.findStraightPath(&start.Position.x, &end.Position.x, corridor.data(), length, &points[0].x, nullptr,
                               pointPolygons.data(), &count, static_cast<int>(points.size()), straightPathOptions);
        return {std::span(points).first(count), std::span(pointPolygons).first(count), isComplete};
    }

    float GroundHeight(dtPolyRef polygon, const Vec3& point) const {
        float height = 0;
        return dtStatusSucceed(query.getPolyHeight(polygon, &point.x, &height)) ? height : point.y;
    }

private:
    static Vec3 Corner(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }
    const dtMeshTile& Tile() const { return *mesh.getTile(0); }
    int IslandOf(const Waypoint& point) const { return islands[mesh.decodePolyIdPoly(point.Polygon)]; }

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
                    if (neighbour != 0) open.push_back(neighbour - 1);
                }
            }
        }
    }

    /// Fills `corridor` with the polygons of the way, and returns how many they are.
    int FindCorridor(const Waypoint& start, const Waypoint& end) {
        // The search measures between the middles of edges, and may miss a straight line that is free.
        const int room = static_cast<int>(corridor.size());
        int length = 0;
        float fraction = 0;
        query.raycast(start.Polygon, &start.Position.x, &end.Position.x, &filter, &fraction, nullptr, corridor.data(),
                      &length, room);
        if (fraction >= 1 && length > 0 && corridor[length - 1] == end.Polygon) return length;
        query.findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &filter, corridor.data(),
                       &length, room);
        return length;
    }

    std::vector<unsigned char> data;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<int> islands;  ///< For each polygon, a number that it shares with all those it is connected to.
    std::vector<dtPolyRef> corridor;
    std::vector<Vec3> points;
    std::vector<dtPolyRef> pointPolygons;
};

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i) length += glm::distance(Corners[i - 1], Corners[i]);
    return length;
}

NavMesh::NavMesh(std::vector<unsigned char> data) : searcher(std::make_unique<Searcher>(std::move(data))) {}

NavMesh::~NavMesh() = default;

Vec3 NavMesh::NearestPoint(const Vec3& point) const {
    return searcher->Nearest(point, kAnyIsland).Position;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const Searcher::Route route = searcher->Search(from, to, 0);
    return {{route.Points.begin(), route.Points.end()}, route.IsComplete};
}

void NavMesh::PlanWalk(const Vec3& from, const Vec3& to, std::vector<Waypoint>& waypoints) const {
    const Searcher::Route route = searcher->Search(from, to, DT_STRAIGHTPATH_ALL_CROSSINGS);
    waypoints.assign(1, {from});
    for (std::size_t i = 0; i < route.Points.size(); ++i) waypoints.push_back({route.Points[i], route.Polygons[i]});
    for (std::size_t i = waypoints.size() - 1; i > 0; --i) {
        const float stretch = glm::length(Flat(waypoints[i].Position - waypoints[i - 1].Position));
        waypoints[i - 1].DistanceToEnd = waypoints[i].DistanceToEnd + stretch;
    }
}

float NavMesh::GroundHeight(std::uint32_t polygon, const Vec3& point) const {
    return searcher->GroundHeight(polygon, point);
}

}  // namespace Platform
