#include "game/world/interaction/interact_area.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/interaction/interactor_reach.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/food_truck.h"
#include "game/world/stations/order_station.h"
#include "game/world/stations/shelves.h"
#include "game/world/tasks/taskable_controller.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

/// What the zones feel of the player standing at `feet`: the body, and the reach to the floor under the drawn head.
struct Felt {
    Shape Body, Reach;

    static Felt At(const Vec3& feet) {
        SceneObject& player = *CurrentScene().Find("Managers/Player");
        player.GetTransform().SetPosition(Flat(feet));
        InteractorReach& reach = *player.Find("Reach")->GetComponent<InteractorReach>();
        reach.Aim();
        return {player.GetComponent<CharacterController>()->WorldShape(), reach.GetComponent<Collider>()->WorldShape()};
    }
    bool Touches(const Shape& trigger) const {
        return Separate(Body, trigger).Gap <= 0 || Separate(Reach, trigger).Gap <= 0;
    }
};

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
/// Whether the player's body fits at `feet`, clear of every solid.
bool CanStandAt(const Vec3& feet) {
    auto& player = *CurrentScene().Find("Managers/Player")->GetComponent<CharacterController>();
    player.GetTransform().SetPosition(Flat(feet));
    const Shape body = player.WorldShape();
    const auto& solids = PhysicsWorld::Current().SolidsNear(body.Extents(), player.Object());
    return std::ranges::none_of(solids, [&](const Shape& solid) { return Separate(body, solid).Gap < 0; });
}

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
                if (Separate(player.WorldShape(), trigger).Gap > 0) continue;
                canStand = CanStandAt({x, 0, z});
            }
        }
        if (!canStand) found.push_back(zone->Object().Path());
    }
    return found;
}

/// The middle of what a zone draws on the floor.
std::optional<Vec3> MiddleOfMarking(const InteractArea& zone) {
    const std::vector<Quad> quads = MarkingOf(zone);
    if (quads.empty()) return std::nullopt;
    Vec3 sum{};
    for (const Quad& quad : quads) {
        for (const Vec3& corner : quad) sum += corner;
    }
    return Flat(sum / static_cast<float>(4 * quads.size()));
}

/// The zones between which the player carries things: food between the places that give it and the places that take
/// it, and ingredients from a supply to a tray.
struct CarryingZones {
    std::vector<Ref<InteractArea>> Food, Ingredients;
};

CarryingZones PlacesOfCarrying() {
    CarryingZones zones;
    const auto add = [](std::vector<Ref<InteractArea>>& list, const Station& station) {
        const Ref<InteractableController> controller = station.GetComponent<InteractableController>();
        if (!controller || !controller->InteractArea || !station.IsRunning()) return;
        if (std::ranges::find(list, controller->InteractArea) == list.end()) list.push_back(controller->InteractArea);
    };
    for (const Ref<Station>& station : All<Station>()) {
        const Station* s = &*station;
        if (dynamic_cast<const CookingMachine*>(s) || dynamic_cast<const ContainerEntrance*>(s) ||
            dynamic_cast<const TakeOutShelf*>(s) || dynamic_cast<const Counter*>(s) ||
            dynamic_cast<const OrderStation*>(s) || dynamic_cast<const FoodTruckStorage*>(s))
            add(zones.Food, *s);
        if (dynamic_cast<const IngredientSupplier*>(s) || dynamic_cast<const IngredientContainer*>(s))
            add(zones.Ingredients, *s);
    }
    return zones;
}

/// The shortest walks between every two of `zones`, from the middle of one trigger to the middle of the other.
std::vector<std::pair<std::string, NavPath>> WalksBetween(const std::vector<Ref<InteractArea>>& zones) {
    const NavMesh& floor = NavMeshSurface::Current()->Mesh();
    std::vector<std::pair<std::string, NavPath>> walks;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        for (std::size_t j = i + 1; j < zones.size(); ++j) {
            const Vec3 from = zones[i]->GetComponent<Collider>()->WorldShape().Center;
            const Vec3 to = zones[j]->GetComponent<Collider>()->WorldShape().Center;
            walks.emplace_back(zones[i]->Object().Path() + " to " + zones[j]->Object().Path(),
                               floor.FindPath(Flat(from), Flat(to)));
        }
    }
    return walks;
}

/// The bins that would feel a player on a walk between two places where things are carried.
std::vector<std::string> BinsOnTheWay() {
    std::vector<std::pair<std::string, Shape>> bins;
    for (const Ref<Dishwasher>& bin : All<Dishwasher>()) {
        if (!bin->IsRunning()) continue;
        const Ref<InteractArea> zone = bin->GetComponent<InteractableController>()->InteractArea;
        bins.emplace_back(bin->Object().Path(), zone->GetComponent<Collider>()->WorldShape());
    }
    const CarryingZones places = PlacesOfCarrying();
    auto walks = WalksBetween(places.Food);
    std::ranges::move(WalksBetween(places.Ingredients), std::back_inserter(walks));
    std::vector<std::string> found;
    for (const auto& [name, walk] : walks) {
        for (const auto& [binName, trigger] : bins) {
            bool isTouched = false;
            for (std::size_t i = 1; i < walk.Corners.size() && !isTouched; ++i) {
                const Vec3 from = walk.Corners[i - 1], to = walk.Corners[i];
                const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / 0.05f));
                for (int step = 0; step <= steps && !isTouched; ++step) {
                    isTouched = Felt::At(glm::mix(from, to, static_cast<float>(step) / steps)).Touches(trigger);
                }
            }
            if (isTouched) found.push_back(binName + " on the way from " + name);
        }
    }
    return found;
}

/// Whether `point` lies inside the convex polygon that the points of `outline` span.
bool IsInsideHull(std::vector<Vec2> outline, const Vec2& point) {
    std::ranges::sort(outline, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2& next : outline) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), next) <= 0) hull.pop_back();
            hull.push_back(next);
        }
        hull.pop_back();
        std::ranges::reverse(outline);
    }
    for (std::size_t i = 0; i < hull.size(); ++i) {
        if (turn(hull[i], hull[(i + 1) % hull.size()], point) < 0) return false;
    }
    return true;
}

/// The player's body as drawn: an upright cylinder round the model, from the feet to the top of the head.
struct DrawnBody {
    float Radius = 0, Height = 0;

    /// Measured on the player's model at rest, where it stands now.
    static DrawnBody OfPlayer() {
        const SceneObject& model = *CurrentScene().Find("Managers/Player/Model");
        DrawnBody body;
        for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
            // In the model's own space, where the body stands upright and facing along z.
            const Transform& place = renderer->GetTransform();
            const Bounds rest = renderer->Mesh->LocalBounds();
            const Vec3 size = rest.Size() * place.WorldScale();
            body.Radius = std::max(body.Radius, std::max(size.x, size.z) / 2);
            body.Height = std::max(body.Height, place.TransformPoint(rest.Max).y - model.GetTransform().Position().y);
        }
        return body;
    }

    /// Whether the body, standing at `feet`, is drawn over `point` by `camera`.
    bool Covers(const Camera& camera, const Vec3& feet, const Vec3& point) const {
        std::vector<Vec2> outline;
        for (int i = 0; i < 16; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / 16;
            const Vec3 round = Vec3(std::cos(angle), 0, std::sin(angle)) * Radius;
            for (const float height : {0.0f, Height})
                outline.emplace_back(camera.WorldToScreenPoint(feet + round + Vec3(0, height, 0)));
        }
        return IsInsideHull(std::move(outline), Vec2(camera.WorldToScreenPoint(point)));
    }
};

/// The places round `middle` where a player, whose body is drawn over it, is not felt by `trigger`.
/// The camera follows the player, so it keeps `cameraFromFeet` wherever they stand.
std::optional<Vec3> DrawnOverButNotFelt(const Vec3& middle, const Shape& trigger, const DrawnBody& body,
                                        const Vec3& cameraFromFeet) {
    Camera& camera = *Camera::Main();
    constexpr float kAround = 2.5f, kStep = 0.05f;  // Metres.
    for (float x = -kAround; x <= kAround; x += kStep) {
        for (float z = -kAround; z <= kAround; z += kStep) {
            const Vec3 feet = middle + Vec3(x, 0, z);
            camera.GetTransform().SetPosition(feet + cameraFromFeet);
            if (!body.Covers(camera, feet, middle)) continue;
            if (!Felt::At(feet).Touches(trigger)) return feet;
        }
    }
    return std::nullopt;
}

/// Whether the segment from `from` to `to` passes through `box`.
bool Crosses(const Bounds& box, const Vec3& from, const Vec3& to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = to[axis] - from[axis];
        if (std::abs(along) < 1e-6f) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis]) return false;
            continue;
        }
        float near = (box.Min[axis] - from[axis]) / along, far = (box.Max[axis] - from[axis]) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// The share of points on the upper half of `bin`'s model that the camera sees past everything else that is drawn,
/// with the player standing in its zone. Boxes round what stands in the way make it a cautious figure.
float ShareInView(const Dishwasher& bin) {
    auto& player = CurrentScene().Find("Managers/Player")->GetTransform();
    Camera& camera = *Camera::Main();
    const Vec3 cameraFromFeet = camera.GetTransform().Position() - player.Position();
    const Ref<InteractArea> zone = bin.GetComponent<InteractableController>()->InteractArea;
    const Vec3 feet = Flat(zone->GetComponent<Collider>()->WorldShape().Center);
    player.SetPosition(feet);
    camera.GetTransform().SetPosition(feet + cameraFromFeet);
    const SceneObject& model = *bin.Object().Find("Model");
    std::vector<Bounds> others;
    for (const Ref<MeshRenderer>& renderer : All<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!renderer->IsRunning() || dynamic_cast<const SkinnedMeshRenderer*>(&*renderer) || bounds.Max.y < 0.3f ||
            renderer->Object().IsInside(model) || renderer->Object().IsInside(player.Object()))
            continue;
        others.push_back(bounds);
    }
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds part = renderer->WorldBounds();
        drawn = drawn ? drawn->Including(part.Min).Including(part.Max) : part;
    }
    int seen = 0, points = 0;
    for (float x = 0.1f; x < 1; x += 0.2f) {
        for (float y = 0.5f; y < 1; y += 0.1f) {
            for (float z = 0.1f; z < 1; z += 0.2f) {
                const Vec3 point = glm::mix(drawn->Min, drawn->Max, Vec3(x, y, z));
                const Vec3 eye = camera.GetTransform().Position();
                ++points;
                seen += std::ranges::none_of(others, [&](const Bounds& box) { return Crosses(box, eye, point); });
            }
        }
    }
    return static_cast<float>(seen) / static_cast<float>(points);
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

    /// Opens the map again with its first `count` unlocks bought.
    void OpenWith(int count) {
        OpenScene("[]");  // Leaving the map saves it as it stands, over what is saved here.
        GameManager::SaveSceneData({.UnlockCount = count}, GetParam());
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

TEST_P(FloorTest, AZoneFeelsThePlayerWhoseBodyIsDrawnOverTheMiddleOfItsMarking) {
    // The camera looks down at a slant: a player who sees the body over a marking has the feet short of it.
    const DrawnBody body = DrawnBody::OfPlayer();
    const auto& reach = Get<InteractorReach>("Managers/Player/Reach");
    const Vec3 cameraFromFeet =
        Camera::Main()->GetTransform().Position() - Object("Managers/Player").GetTransform().Position();
    EXPECT_NEAR(body.Height, reach.BodyHeight, 0.05f);
    const auto expectFelt = [&](const InteractArea& zone, const std::string& where) {
        const std::optional<Vec3> middle = MiddleOfMarking(zone);
        if (!middle) return;
        const Shape trigger = zone.GetComponent<Collider>()->WorldShape();
        if (const auto feet = DrawnOverButNotFelt(*middle, trigger, body, cameraFromFeet))
            ADD_FAILURE() << where << ": a body drawn over its marking's middle, with the feet at (" << feet->x << ", "
                          << feet->z << "), is not felt";
    };
    int zones = 0;
    for (const Ref<InteractArea>& zone : All<InteractArea>()) {
        if (zone->Name() == "PayInZone") continue;
        expectFelt(*zone, zone->Object().Path());
        zones += MiddleOfMarking(*zone).has_value();
    }
    EXPECT_GT(zones, 30);
    // The pay-in zone, at every unlock that it waits at.
    auto& payIn = Get<InteractArea>("Managers/PayInZone");
    for (const UnlockableItem& item : GameManager::Instance()->GetUnlockableItems()) {
        payIn.GetTransform().SetPosition(item.unlockable->GetBuyingPoint());
        expectFelt(payIn, "The pay-in zone of " + item.unlockable->Object().Path());
    }
}

TEST_P(FloorTest, NothingStopsThePlayerInTheOpeningWhereNothingIsSeen) {
    EXPECT_THAT(UnseenWalls(), testing::IsEmpty());
}

TEST_P(FloorTest, EveryZoneThatWorksCanBeStoodInAtEveryStageOfTheCafe) {
    const auto unlocks = std::ssize(GameManager::Instance()->GetUnlockableItems());
    for (int count = 0; count <= unlocks; ++count) {
        OpenWith(count);
        EXPECT_THAT(ZonesNobodyCanStandIn(), testing::IsEmpty()) << count << " unlocks";
    }
}

TEST_P(FloorTest, NoBinLiesOnAWayThatThingsAreCarriedAtAnyStageOfTheCafe) {
    // A bin takes whatever the player holds, so food that passes it on the way to a guest is lost.
    const auto unlocks = std::ssize(GameManager::Instance()->GetUnlockableItems());
    for (int count = 0; count <= unlocks; ++count) {
        OpenWith(count);
        EXPECT_THAT(BinsOnTheWay(), testing::IsEmpty()) << count << " unlocks";
    }
}

using BuiltFloorTest = UnlockedMapTest;

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltFloorTest, testing::Values("Map_01", "Map_02"));

TEST_P(BuiltFloorTest, NobodyStandsInABinsZoneAndAnotherAtOnce) {
    // A bin takes whatever the player holds, and a player serving a table beside it would throw the food away: its
    // zone keeps a body's width from every other, and the reach of a player who stands in another does not touch it.
    constexpr float kBody = 0.3f, kBodyWidth = 2 * kBody, kStep = 0.1f;
    for (const Ref<Dishwasher>& bin : All<Dishwasher>()) {
        const Ref<InteractArea> binZone = bin->GetComponent<InteractableController>()->InteractArea;
        const Shape binTrigger = binZone->GetComponent<Collider>()->WorldShape();
        for (const Ref<InteractArea>& zone : All<InteractArea>()) {
            if (zone == binZone || zone->Name() == "PayInZone") continue;
            const Shape trigger = zone->GetComponent<Collider>()->WorldShape();
            EXPECT_GT(Separate(binTrigger, trigger).Gap, kBodyWidth)
                << bin->Object().Path() << " beside " << zone->Object().Path();
            const Bounds near = trigger.Extents().Grown(kBody);
            for (float x = near.Min.x; x <= near.Max.x; x += kStep) {
                for (float z = near.Min.z; z <= near.Max.z; z += kStep) {
                    const Shape feet{{x, 0, z}, {}, Vec3(0), kBody};
                    if (Separate(feet, trigger).Gap > 0) continue;
                    EXPECT_FALSE(Felt::At({x, 0, z}).Touches(binTrigger))
                        << "Standing at (" << x << ", " << z << ") in " << zone->Object().Path() << " reaches "
                        << bin->Object().Path();
                }
            }
        }
    }
}

TEST_P(BuiltFloorTest, NobodyIsFeltByASupplyAndTheTrayThatItFillsAtOnce) {
    // Felt by both, the player would load the tray from their hands while the supply refills them, until the tray is
    // full and the hands too: then the machine, which needs empty hands, cannot be worked, and nothing is cooked.
    constexpr float kStep = 0.1f;
    for (const Ref<IngredientSupplier>& supply : All<IngredientSupplier>()) {
        const Shape supplyTrigger =
            supply->GetComponent<InteractableController>()->InteractArea->GetComponent<Collider>()->WorldShape();
        const StackType ingredient = supply->GetComponent<TaskableController>()->StackType;
        for (const Ref<IngredientContainer>& tray : All<IngredientContainer>()) {
            if (tray->GetComponent<TaskableController>()->StackType != ingredient) continue;
            const Shape trayTrigger =
                tray->GetComponent<InteractableController>()->InteractArea->GetComponent<Collider>()->WorldShape();
            const Bounds near = trayTrigger.Extents().Grown(2);
            int both = 0;
            Vec3 example;
            for (float x = near.Min.x; x <= near.Max.x; x += kStep) {
                for (float z = near.Min.z; z <= near.Max.z; z += kStep) {
                    if (!CanStandAt({x, 0, z})) continue;
                    const Felt felt = Felt::At({x, 0, z});
                    if (!felt.Touches(supplyTrigger) || !felt.Touches(trayTrigger)) continue;
                    ++both;
                    example = {x, 0, z};
                }
            }
            EXPECT_EQ(both, 0) << supply->Object().Path() << " and " << tray->Object().Path()
                               << " both feel a player who stands at (" << example.x << ", " << example.z << ")";
        }
    }
}

TEST_P(BuiltFloorTest, EveryBinStandsInPlainView) {
    for (const Ref<Dishwasher>& bin : All<Dishwasher>())
        EXPECT_GE(ShareInView(*bin), 0.8f) << bin->Object().Path() << " is hidden from the camera";
}

TEST_P(BuiltFloorTest, NothingStopsThePlayerInTheFinishedCafeWhereNothingIsSeen) {
    EXPECT_THAT(UnseenWalls(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
