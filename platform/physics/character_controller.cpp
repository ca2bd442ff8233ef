#include "platform/physics/character_controller.h"

#include <span>

#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<CharacterController> kCharacterController;

constexpr float kSteepestGround = 0.7f;  ///< The least height of a normal that it can stand on: about 45 degrees.
constexpr float kTolerance = 1e-3f;      ///< Metres of overlap, or of height, that are left alone so that it rests.
constexpr int kMaxSlides = 4;

// The search for a way out of a solid.
constexpr int kEscapeDirections = 16;
constexpr float kEscapeStride = 0.05f;
constexpr float kEscapeReach = 5;

/// A capsule on its way among the solids around it. Solids that it can step onto are floors; all others are walls.
class Walk {
public:
    Walk(const Shape& capsule, float stepOffset, std::span<const Shape> solids)
        : start(capsule), stepOffset(stepOffset), floorLevel(capsule.Extents().Min.y + stepOffset), solids(solids) {}

    Vec3 Offset() const { return offset; }

    bool IsStuck() const { return !IsFree(offset); }

    /// Takes the shortest level way out that leads through nothing else, if there is one.
    void Escape() {
        const Vec3 nudge = Nudge();
        if (IsFree(nudge)) {
            offset = nudge;
            return;
        }
        float shortest = kEscapeReach;
        for (int i = 0; i < kEscapeDirections; ++i) {
            const Vec3 direction = AngleAxis(360.0f * float(i) / kEscapeDirections, kUp) * kForward;
            const float room = RoomTowards(direction, shortest);
            for (int strides = 1; float(strides) * kEscapeStride < room; ++strides) {
                if (!IsFree(direction * (float(strides) * kEscapeStride))) continue;
                shortest = float(strides) * kEscapeStride;
                offset = direction * shortest;
                break;
            }
        }
    }

    void Slide(const Vec3& wanted) {
        Vec3 motion = wanted;
        // Sliding against the wanted direction would make it shiver in a corner.
        for (int slide = 0; slide < kMaxSlides && glm::dot(motion, wanted) > 0; ++slide) {
            const std::optional<SweepHit> hit = FirstHit(offset, motion, Kind::Wall);
            offset += motion * (hit ? hit->Fraction : 1);
            if (!hit) return;
            const Vec3 normal = hit->Normal.y >= kSteepestGround ? hit->Normal : Normalized(Flat(hit->Normal));
            motion *= 1 - hit->Fraction;
            motion -= normal * glm::dot(motion, normal);
        }
    }

    /// Moves up or down, and onto a floor that it has walked into. True when it ends on the ground.
    bool Climb(float rise) {
        const std::optional<SweepHit> wall = FirstHit(offset, kUp * rise, Kind::Wall);
        if (wall) rise *= wall->Fraction;
        const float drop = stepOffset - rise;
        const auto floor = drop > 0 ? FirstHit(offset + kUp * stepOffset, -kUp * drop, Kind::Floor) : std::nullopt;
        if (floor) rise = stepOffset - drop * floor->Fraction;

        const bool hasLanded = floor || (wall && wall->Normal.y > 0);
        if (!hasLanded || std::abs(rise) > kTolerance) offset.y += rise;
        return hasLanded;
    }

private:
    enum class Kind { Floor, Wall };

    Kind KindOf(const Shape& solid) const { return solid.Extents().Max.y > floorLevel ? Kind::Wall : Kind::Floor; }

    bool IsInside(const Shape& solid, const Vec3& at) const {
        return KindOf(solid) == Kind::Wall && Separate(start.MovedBy(at), solid).Gap < -kTolerance;
    }

    bool IsFree(const Vec3& at) const {
        return std::ranges::none_of(solids, [&](const Shape& solid) { return IsInside(solid, at); });
    }

    /// The push that undoes shallow overlaps.
    Vec3 Nudge() const {
        Vec3 nudge;
        for (const Shape& solid : solids) {
            if (!IsInside(solid, nudge)) continue;
            const Separation separation = Separate(start.MovedBy(nudge), solid);
            nudge -= separation.Normal * separation.Gap;
        }
        return nudge;
    }

    /// How far it could go if the walls that it is inside were not there.
    float RoomTowards(const Vec3& direction, float reach) const {
        for (const Shape& solid : solids) {
            if (KindOf(solid) == Kind::Floor || IsInside(solid, Vec3(0))) continue;
            if (const auto hit = Sweep(start, direction * reach, solid)) reach *= hit->Fraction;
        }
        return reach;
    }

    std::optional<SweepHit> FirstHit(const Vec3& from, const Vec3& motion, Kind kind) const {
        std::optional<SweepHit> first;
        for (const Shape& solid : solids) {
            if (KindOf(solid) != kind) continue;
            const std::optional<SweepHit> hit = Sweep(start.MovedBy(from), motion, solid);
            if (hit && (!first || hit->Fraction < first->Fraction)) first = hit;
        }
        return first;
    }

    Shape start;
    Vec3 offset;
    float stepOffset;
    float floorLevel;  ///< The height up to which a solid is a floor.
    std::span<const Shape> solids;
};

Walk BeginWalk(const CharacterController& character, float reach) {
    Shape capsule = character.WorldShape();
    capsule.Rotation = Quat();
    const Bounds around = capsule.Extents().Grown(reach + character.StepOffset);
    return {capsule, character.StepOffset, PhysicsWorld::Current().SolidsNear(around, character.Object())};
}

}  // namespace

CharacterController::CharacterController() {
    Radius = 0.3f;
    Height = 1.5f;
    Center = kUp * (Height / 2);
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("StepOffset", StepOffset);
}

void CharacterController::Move(const Vec3& motion) {
    velocity = Vec3(0);
    if (!IsRunning()) return;

    Walk walk = BeginWalk(*this, glm::length(motion));
    if (walk.IsStuck()) {
        walk = BeginWalk(*this, kEscapeReach);
        walk.Escape();
        GetTransform().SetPosition(Position() + walk.Offset());
        walk = BeginWalk(*this, glm::length(motion));
    }
    walk.Slide(Flat(motion));
    const bool hasLanded = walk.Climb(motion.y);
    if (motion.y != 0) isGrounded = hasLanded;

    if (walk.Offset() == Vec3(0)) return;
    GetTransform().SetPosition(Position() + walk.Offset());
    if (Time::Delta() > 0) velocity = walk.Offset() / Time::Delta();
}

}  // namespace Platform
