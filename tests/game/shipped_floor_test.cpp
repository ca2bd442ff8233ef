#include "game/world/interaction/interact_area.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/stations/shelves.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

/// The four corners, in the world, of something drawn flat: a sprite or an image of a world canvas.
using Quad = std::array<Vec3, 4>;

Quad CornersOf(SpriteRenderer& sprite) {
    const Vec2 size = sprite.Size.value_or(sprite.Sprite->Size() / sprite.Sprite->PixelsPerUnit());
    const Vec2 low = -size * sprite.Sprite->Pivot(), high = size * (1.0f - sprite.Sprite->Pivot());
    const Mat4& matrix = sprite.GetTransform().Matrix();
    const auto at = [&](float x, float y) { return Vec3(matrix * Vec4(x, y, 0, 1)); };
    return {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
}

/// What a zone draws on the floor: its sprites and images that lie flat, low enough to be stood on.
std::vector<Quad> MarkingOf(const InteractArea& zone) {
    std::vector<Quad> quads;
    const auto isOnFloor = [](const Quad& quad) {
        return std::ranges::all_of(quad, [&](const Vec3& corner) { return std::abs(corner.y - quad[0].y) < 0.01f; }) &&
               quad[0].y < 0.1f;
    };
    for (const Ref<SpriteRenderer>& sprite : zone.Object().GetComponentsInChildren<SpriteRenderer>(Search::All)) {
        if (sprite->Sprite && isOnFloor(CornersOf(*sprite))) quads.push_back(CornersOf(*sprite));
    }
    for (const Ref<UI::Image>& image : zone.Object().GetComponentsInChildren<UI::Image>(Search::All)) {
        const Quad quad = image->GetRect().WorldCorners();
        if (image->GetSprite() && isOnFloor(quad)) quads.push_back(quad);
    }
    return quads;
}

/// Points spread over a quad's drawn part: its sprites are squares with rounded corners and a thin clear edge.
std::vector<Vec3> PointsOn(const Quad& quad) {
    constexpr int kSteps = 12;
    constexpr float kEdge = 0.04f, kRounding = 0.17f;  // Fractions of the side.
    std::vector<Vec3> points;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const Vec2 f = Vec2(kEdge) + Vec2(i, j) * ((1 - 2 * kEdge) / kSteps);
            // Outside the rounding of a corner, the sprite is clear.
            const Vec2 fromCorner = glm::max(glm::abs(f - 0.5f) - Vec2(0.5f - kRounding), 0.0f);
            if (glm::length(fromCorner) > kRounding - kEdge) continue;
            points.push_back(quad[0] + (quad[3] - quad[0]) * f.x + (quad[1] - quad[0]) * f.y);
        }
    }
    return points;
}

/// The places where a solid stops the player and nothing is drawn: for each solid's side that the player can walk up
/// to, the points of that side that lie outside every visible body.
std::vector<std::string> UnseenWalls() {
    constexpr float kBody = 0.3f, kKnee = 0.2f, kHead = 1.5f;  // The player's radius, the step it climbs, its height.
    constexpr float kSeen = 0.15f;                             // Metres that a drawn body may fall short of its solid.
    auto& player = *CurrentScene().Find("Managers/Player")->GetComponent<CharacterController>();
    std::vector<Bounds> bodies;
    for (const Ref<MeshRenderer>& renderer : All<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (renderer->IsRunning() && bounds.Max.y > kKnee && !renderer->Object().IsInside(player.Object()))
            bodies.push_back(bounds.Grown(kSeen));
    }
    const auto isSeen = [&](const Vec3& point) {
        return std::ranges::any_of(bodies, [&](const Bounds& body) { return body.Contains(point); });
    };
    const NavMesh& floor = NavMeshSurface::Current()->Mesh();
    const auto canStandAt = [&](const Vec3& point) {
        if (glm::length(Flat(floor.NearestPoint(point) - point)) > 0.1f) return false;
        player.GetTransform().SetPosition(Flat(point));
        const Shape body = player.WorldShape();
        const auto& solids = PhysicsWorld::Current().SolidsNear(body.Extents(), player.Object());
        return std::ranges::none_of(solids, [&](const Shape& solid) { return Separate(body, solid).Gap < 0; });
    };
    std::vector<std::string> unseen;
    for (const Ref<Collider>& solid : All<Collider>()) {
        const Shape shape = solid->WorldShape();
        const Bounds extents = shape.Extents();
        // The limits of the world stop the player where the ground ends, at the road and the shore.
        const bool isWorldsEdge = solid->GetComponentInParent<NavMeshIgnore>() != nullptr;
        if (solid->IsTrigger || !solid->IsRunning() || solid->Object().IsInside(player.Object()) || isWorldsEdge ||
            extents.Max.y < kKnee || extents.Min.y > kHead)
            continue;
        // Round its footprint, a point every 10 cm of each side, and a body's radius out from it.
        const Vec3 half = shape.HalfSize + Vec3(shape.Radius);
        for (const Vec3& normal : {kRight, -kRight, kForward, -kForward}) {
            const Vec3 along = Vec3(normal.z, 0, -normal.x);
            const float length = glm::dot(glm::abs(along), half);
            for (float t = -length; t <= length; t += 0.1f) {
                const Vec3 local = normal * glm::dot(glm::abs(normal), half) + along * t;
                const Vec3 side = shape.Center + shape.Rotation * local;
                const Vec3 outward = Normalized(Flat(shape.Rotation * normal));
                const Vec3 face{side.x, kKnee + 0.1f, side.z};
                if (isSeen(face) || !canStandAt(face + outward * (kBody + 0.05f))) continue;
                unseen.push_back(fmt::format("{} at ({:.1f}, {:.1f})", solid->Object().Path(), face.x, face.z));
                break;
            }
        }
    }
    return unseen;
}

/// The zones that work for the player in the café as it stands now, in none of whose trigger the player's body can
/// stand clear of the solids: a pile of cash behind a builders' crate, say.
std::vector<std::string> ZonesNobodyCanStandIn() {
    constexpr float kBody = 0.3f, kStep = 0.1f;  // Metres.
    auto& player = *CurrentScene().Find("Managers/Player")->GetComponent<CharacterController>();
    std::vector<std::string> found;
    for (const Ref<InteractArea>& zone : All<InteractArea>()) {
        if (!zone->IsRunning() || zone->Name() == "PayInZone") continue;
        const Shape trigger = zone->GetComponent<Collider>()->WorldShape();
        const Bounds area = trigger.Extents().Grown(kBody);
        bool canStand = false;
        for (float x = area.Min.x; x <= area.Max.x && !canStand; x += kStep) {
            for (float z = area.Min.z; z <= area.Max.z && !canStand; z += kStep) {
                player.GetTransform().SetPosition({x, 0, z});
                const Shape body = player.WorldShape();
                if (Separate(body, trigger).Gap > 0) continue;
                const auto& solids = PhysicsWorld::Current().SolidsNear(body.Extents(), player.Object());
                canStand =
                    std::ranges::none_of(solids, [&](const Shape& solid) { return Separate(body, solid).Gap < 0; });
            }
        }
        if (!canStand) found.push_back(zone->Object().Path());
    }
    return found;
}

/// A shipped map with nothing bought: every station stands in its place, switched off, and the pay-in zone waits at
/// the first unlock.
class FloorTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    FloorTest() {
        GameManager::SaveSceneData({.UnlockCount = 0}, GetParam());
        CurrentScene().Open(GetParam());
        Step(2);
    }

    /// The player's body, as the trigger zones see it, standing at `point`.
    static Shape BodyAt(const Vec3& point) {
        auto& body = Get<CharacterController>("Managers/Player");
        body.GetTransform().SetPosition(Flat(point));
        return body.WorldShape();
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, FloorTest, testing::Values("Map_01", "Map_02"));

TEST_P(FloorTest, StandingAnywhereOnAZonesMarkingPutsThePlayerInItsTrigger) {
    int markings = 0;
    for (const Ref<InteractArea>& zone : All<InteractArea>()) {
        const Shape trigger = zone->GetComponent<Collider>()->WorldShape();
        for (const Quad& quad : MarkingOf(*zone)) {
            ++markings;
            int outside = 0;
            Vec3 example;
            for (const Vec3& point : PointsOn(quad)) {
                if (Separate(BodyAt(point), trigger).Gap <= 0) continue;
                ++outside;
                example = point;
            }
            EXPECT_EQ(outside, 0) << zone->Object().Path() << ": standing at (" << example.x << ", " << example.z
                                  << ") on its marking is outside its trigger";
        }
    }
    EXPECT_GT(markings, 50);
}

TEST_P(FloorTest, NothingStopsThePlayerInTheOpeningWhereNothingIsSeen) {
    EXPECT_THAT(UnseenWalls(), testing::IsEmpty());
}

TEST_P(FloorTest, EveryZoneThatWorksCanBeStoodInAtEveryStageOfTheCafe) {
    const auto unlocks = std::ssize(GameManager::Instance()->GetUnlockableItems());
    for (int count = 0; count <= unlocks; ++count) {
        GameManager::SaveSceneData({.UnlockCount = count}, GetParam());
        CurrentScene().Open(GetParam());
        Step(2);
        EXPECT_THAT(ZonesNobodyCanStandIn(), testing::IsEmpty()) << count << " unlocks";
    }
}

using BuiltFloorTest = UnlockedMapTest;

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltFloorTest, testing::Values("Map_01", "Map_02"));

TEST_P(BuiltFloorTest, NobodyStandsInABinsZoneAndAnotherAtOnce) {
    // A bin takes whatever the player holds, and a player serving a table beside it would throw the food away.
    constexpr float kBodyWidth = 0.6f;
    for (const Ref<Dishwasher>& bin : All<Dishwasher>()) {
        const Ref<InteractArea> binZone = bin->GetComponent<InteractableController>()->InteractArea;
        const Shape binTrigger = binZone->GetComponent<Collider>()->WorldShape();
        for (const Ref<InteractArea>& zone : All<InteractArea>()) {
            if (zone == binZone || zone->Name() == "PayInZone") continue;
            EXPECT_GT(Separate(binTrigger, zone->GetComponent<Collider>()->WorldShape()).Gap, kBodyWidth)
                << bin->Object().Path() << " beside " << zone->Object().Path();
        }
    }
}

TEST_P(BuiltFloorTest, NothingStopsThePlayerInTheFinishedCafeWhereNothingIsSeen) {
    EXPECT_THAT(UnseenWalls(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
