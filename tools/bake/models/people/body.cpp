/*
 * Builds a person from a Look, and makes the clothes and hair that go into one. Person joins head,
 * torso and limbs, each bound to bones, and gives them to the skeleton as one skin. Headwear joins
 * the head before the head is scaled, tilted and raised, while the outfit is used as it stands and
 * follows the spine. The clothes get their size from the same radius as the shirt, so a change to
 * the body carries over to most of them.
 */
#include "tools/bake/models/people/body.h"

namespace Bake::People {
namespace {

constexpr int kHeadSides = 10;
/// A body is this much less deep than it is wide.
constexpr float kBodyDepth = 0.8f;

/// Of the shirt, which narrows from the hem to the shoulders.
float BodyRadius(float height) {
    // The line goes on outside the shirt's own range of 0.45 to 0.78. The apron relies on this:
    // its hem at 0.31 gets a radius of about 0.238.
    return LerpUnclamped(0.225f, 0.195f, (height - 0.45f) / 0.33f);
}

Shape Face(const Color& skin) {
    const Shape eye{Dot(0.04f, Color::Hex(0x2E1B17)).Scaled(0.9f, 1.35f, 1),
                    Dot(0.015f, kWhite, 4).At(0.008f, 0.022f, 0.003f)};
    const Shape smile = Decal({{-0.05f, 0.012f}, {-0.028f, -0.024f}, {0, -0.034f}, {0.028f, -0.024f}, {0.05f, 0.012f}},
                              Color::Hex(0x9C3A35));
    const Shape cheek = Dot(0.042f, Lerp(skin, kCoral, 0.5f), 6).Scaled(1.1f, 0.75f, 1);
    return {OnFace(eye, 21, 3).Paired(), OnFace(cheek, 38, -13).Paired(), OnFace(smile, 0, -15)};
}

/// The chin is up, so that the camera above sees the face.
Shape HeadOf(const Look& look) {
    const Shape head{Ball(kHeadRadius, look.Skin, kHeadSides, 6).Turned(0, 180.0f / kHeadSides, 0), Face(look.Skin),
                     look.Headwear};
    // The tilt comes before the lift, so the head leans about its own centre and not about the
    // floor.
    return head.Scaled(1.1f, 0.98f, 0.98f).Turned(-14, 0, 0).Up(1.13f).BoundTo(Head);
}

Shape Torso(const Look& look) {
    const Shape seat = Lathe({{0.16f, 0.33f, look.Trousers}, {0.215f, 0.4f}, {0.21f, 0.5f}});
    const Shape shirt = Lathe({{BodyRadius(0.45f), 0.45f, look.Shirt}, {BodyRadius(0.78f), 0.78f}, {0.09f, 0.89f}});
    return {seat.Scaled(1, 1, kBodyDepth).BoundTo(Hips),
            Shape{shirt.Scaled(1, 1, kBodyDepth), look.Outfit}.BoundTo(Spine)};
}

// The arm hangs from the origin and is moved to the shoulder last. `arm + 1` has to be the bone of
// the forearm, so the order of the Bone values matters. The forearm starts 0.02 above the elbow,
// to leave no gap when it bends.
Shape RightArm(const Look& look, Bone arm) {
    const Color forearm = look.HasLongSleeves ? look.Shirt : look.Skin;
    const Shape sleeve =
        Lathe({{0, -kArmBone - 0.04f, look.Shirt}, {0.068f, -kArmBone}, {0.072f, 0.01f}, {0, 0.06f}}, 5);
    const Shape lower{Rod({0, 0.02f, 0}, {0, -kArmBone, 0}, 0.055f, forearm, 5),
                      Ball(0.078f, look.Skin, 6, 3).Up(-kArmBone)};
    return Shape{sleeve.BoundTo(arm), lower.Up(-kArmBone).BoundTo(arm + 1)}.At(kShoulder);
}

Shape RightLeg(const Look& look, Bone leg) {
    // The trouser leg is one tube: its corners below 0.2 follow the lower bone and the others the
    // upper, so it bends between them. The heights are compared before the shift to kFoot.
    const Shape trouser = Lathe({{0.07f, 0.07f, look.Trousers}, {0.098f, kThigh.y}}, 6).Changed([&](Vertex& corner) {
        corner.Joints[0] = corner.Position.y < 0.2f ? leg + 1 : leg;
    });
    const Shape shoe = Lathe({{0, 0, look.Shoes}, {0.09f, 0}, {0.082f, 0.08f}, {0, 0.125f}}, 6).Scaled(1, 1, 1.55f);
    return Shape{trouser, shoe.At(0, 0, 0.035f).BoundTo(leg + 1)}.At(kFoot);
}

}  // namespace

Model Person(const Look& look) {
    // Left limbs are right ones mirrored in x. They get the left bone beforehand, as mirroring
    // moves the corners but does not choose the bone.
    return Skeleton().Skin({HeadOf(look), Torso(look), RightArm(look, ArmR), RightArm(look, ArmL).Scaled(-1, 1, 1),
                            RightLeg(look, LegR), RightLeg(look, LegL).Scaled(-1, 1, 1)});
}

Shape OnFace(const Shape& decal, float right, float up, float lift) {
    // The decal is pushed out to the surface and then turned about the head's centre, so it stays
    // flat against the face. A positive turn about x would lower it, hence the minus.
    return decal.At(0, 0, kHeadRadius + lift).Turned(-up, right, 0);
}

Shape Scalp(const Color& color, const std::array<float, 6>& edge, float thickness) {
    constexpr int kBands = 4;
    const auto corner = [&](int side, int band) {
        // Six values serve ten sides by mirroring: side 7 reads edge[3], and side 10 reads edge[0]
        // like side 0, which closes the ring. The index stays in range only while kHeadSides is
        // 10.
        const float reach = edge[std::min(side, kHeadSides - side)];
        // The upper bands are level all round: a twisted one would cut through the head.
        const float down = band >= kBands ? reach : std::min(31.0f * band, reach);
        const Quat turn = FromEuler({down, 360.0f * side / kHeadSides, 0});
        // One more band tucks the edge in, so that no gap shows under it.
        if (band > kBands) return Vertex{turn * kUp * (kHeadRadius * 0.85f), turn * kForward};
        return Vertex{turn * kUp * (kHeadRadius + thickness), turn * kUp};
    };
    Shape shape;
    for (int side = 0; side < kHeadSides; ++side) {
        // Bands are 31 degrees apart until the edge stops them: a reach of 126 gives 0, 31, 62, 93
        // and 126, while 58 gives 0, 31 and then 58 three times. Band 0 has its corners together
        // at the crown.
        for (int band = 0; band <= kBands; ++band) {
            shape.AddFace(
                {corner(side, band), corner(side + 1, band), corner(side + 1, band + 1), corner(side, band + 1)},
                color);
        }
    }
    return shape;
}

Shape Stripe(float from, float to, const Color& color) {
    // The band lies 0.006 outside the shirt and is flattened by the same depth, so it covers the
    // shirt evenly.
    return Lathe({{BodyRadius(from) + 0.006f, from, color}, {BodyRadius(to) + 0.006f, to}}).Scaled(1, 1, kBodyDepth);
}

Shape Apron(const Color& color) {
    // It lies on the three front faces of the body, and only the middle one reaches up to the chest.
    const auto corner = [](float heading, float height) {
        const Vec3 out = AngleAxis(heading, kUp) * kForward;
        return Vertex{out * (BodyRadius(height) + 0.016f) + kUp * height, out};
    };
    Shape cloth = Panel(0.12f, 0.09f, Lighter(color, 0.6f)).Turned(-5, 0, 0).At(0, 0.46f, 0.229f);
    // Three faces of 45 degrees span -67.5 to 67.5. Corners at 22.5 either way reach 0.79 and the
    // outer ones 0.58, so the side faces slope down from the bib.
    for (const float from : {-67.5f, -22.5f, 22.5f}) {
        const auto top = [](float heading) { return std::abs(heading) < 45 ? 0.79f : 0.58f; };
        const float to = from + 45;
        cloth.AddFace({corner(from, 0.31f), corner(to, 0.31f), corner(to, top(to)), corner(from, top(from))}, color);
    }
    return {cloth.Scaled(1, 1, kBodyDepth), Stripe(0.52f, 0.58f, color)};
}

Shape Skirt(const Color& color) {
    // The top radius of 0.222 is just wider than the shirt there, about 0.217 at 0.54.
    return Lathe({{0.31f, 0.27f, color}, {0.222f, 0.54f}}).Scaled(1, 1, 0.86f);
}

}  // namespace Bake::People
