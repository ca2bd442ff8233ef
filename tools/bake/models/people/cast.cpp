/*
 * Describes the player, five staff and eight customers as Look values, and writes a model of each
 * under "people". Small helpers make hair, hats and accessories, and each person combines them
 * with colours and an outfit. Headwear is placed about the centre of the head, whose radius is
 * 0.3, and outfits in the model's space, with the floor at 0. The recipe at the end turns each
 * Look into a model through Person.
 */
#include "tools/bake/models/people/body.h"

namespace Bake::People {
namespace {

constexpr Color kFair = Color::Hex(0xFFD9B8);
constexpr Color kPeach = Color::Hex(0xF7C197);
constexpr Color kTan = Color::Hex(0xDDA06F);
constexpr Color kBrown = Color::Hex(0xA96F48);
constexpr Color kBlackHair = Color::Hex(0x33292E);
constexpr Color kGinger = Color::Hex(0xDB6B2F);
constexpr Color kSilver = Color::Hex(0xE2E0E6);

// The angles count from the crown, so 90 is level with the middle of the head. The fringe ends at
// 58, well above the eyes at 87, and the nape is covered down to 126.
Shape ShortHair(const Color& color) {
    return Scalp(color, {58, 54, 84, 108, 122, 126});
}

Shape BobHair(const Color& color) {
    // The third place already reaches 122, so this hair hangs over the sides of the face, where
    // short hair stops at 84.
    return Scalp(color, {60, 64, 122, 132, 134, 134}, 0.05f);
}

Shape PartedHair(const Color& color) {
    // The edge starts at 42 in the middle of the forehead and drops to 64 beside it, which leaves
    // an open wedge over the nose.
    return Scalp(color, {42, 64, 98, 118, 126, 128});
}

Shape Tuft(float radius, const Color& color) {
    return Ball(radius, color, 6, 4);
}

/// Hats are pushed back, to keep the brim off the face.
Shape Worn(const Shape& hat, float height = 0.15f) {
    // The hat is raised first and then turned about the head's centre, so it slides back over the
    // skull. HeadOf later tilts it by another 14 degrees along with the head.
    return hat.Up(height).Turned(-14, 0, 0);
}

Shape Cap(const Color& color, const Color& peak) {
    // The peak is a whole disc laid flat near the rim of the dome, so its rear part is hidden
    // inside the cap and only the front sticks out.
    return {Dome(0.335f, color, 10).Scaled(1, 0.72f, 1),
            Extrusion(Circle(0.2f, 8), 0.03f, peak).Laid().Scaled(1.15f, 1, 1).Turned(4, 0, 0).At(0, 0.035f, 0.32f)};
}

Shape Glasses(const Color& color) {
    // The rims use the same angles as the eyes, 21 and 3, and their opening of 0.066 clears the
    // eye's half height of 0.054. If the eyes move in Face, move these too. The larger lift keeps
    // the rims in front of the eyes.
    const Shape rim = Lathe({{0.088f, 0, color}, {0.066f, 0}}).Tipped();
    return {OnFace(rim, 21, 3, 0.022f).Paired(), OnFace(Panel(0.06f, 0.02f, color), 0, 5, 0.025f)};
}

Shape BowTie(const Color& color) {
    // One triangle with its tip at the middle is mirrored to make both wings, then leaned back to
    // follow the chest.
    return Decal({{0, 0}, {0.09f, -0.05f}, {0.09f, 0.05f}}, color).Paired().Turned(-20, 0, 0).At(0, 0.77f, 0.185f);
}

Shape Scarf(const Color& color) {
    return Lathe({{0.2f, 0.77f, color}, {0.215f, 0.83f}, {0.12f, 0.9f}}).Scaled(1, 1, 0.9f);
}

// Fields that a Look leaves out keep their defaults, here short sleeves. Those that are named must
// follow the order in which the struct declares them. The badge goes through Worn together with
// the cap, so it stays on the front when the hat's height or tilt changes.
Look Player() {
    const Shape badge = Dot(0.06f, kCream, 6).Turned(-38, 0, 0).At(0, 0.135f, 0.275f);
    return {.Skin = kPeach,
            .Shirt = kWhite,
            .Trousers = kNavy,
            .Shoes = kCoral,
            .Headwear = {ShortHair(kCocoa), Worn({Cap(kCoral, kCream), badge, Cylinder(0.04f, 0.26f, kCream, 5)})},
            .Outfit = Apron(kCoral)};
}

// The staff wear the house's teal, each with a hat of their own.

Look Cashier() {
    // The profile stops at a radius of 0.25 and not at 0, so the visor is open on top and the hair
    // shows through. The disc in front is its peak.
    const Shape visor{Lathe({{0.35f, 0, kTeal}, {0.31f, 0.09f}, {0.25f, 0.09f}}, 10),
                      Extrusion(Circle(0.2f, 8), 0.03f, kTeal).Laid().Scaled(1.15f, 1, 1).At(0, 0.03f, 0.32f)};
    return {.Skin = kFair,
            .Shirt = kCream,
            .Trousers = kEspresso,
            .Headwear = {PartedHair(kButter), Worn(visor), Tuft(0.13f, kButter).Scaled(1, 1.5f, 1).At(0, 0.08f, -0.4f)},
            .Outfit = Apron(kTeal)};
}

Look Server() {
    // The hat gets its sideways tilt after Worn, so it leans about the centre of the head and
    // slips a little to one side.
    const Shape hat =
        Lathe({{0.25f, 0, kCream}, {0.25f, 0.07f, kTeal}, {0.235f, 0.17f}, {0, 0.19f}}, 10).Scaled(0.92f, 1, 1.12f);
    return {.Skin = kTan,
            .Shirt = kWhite,
            .Trousers = kCharcoal,
            .HasLongSleeves = true,
            .Headwear = {ShortHair(kBlackHair), Worn(hat, 0.21f).Turned(0, 0, -10)},
            .Outfit = {Stripe(0.44f, 0.74f, kTeal), BowTie(kCherry)}};
}

Look Cleaner() {
    // The scarf is a second scalp, thicker than the hair at 0.07 against 0.05. Its edge is shorter
    // at all six places, for example 93 against 134 at the nape, so the hair shows below it.
    const Shape knot = Ball(0.09f, kSky, 5, 3).Scaled(1.3f, 0.8f, 0.7f).Turned(0, 0, 35).At(0.1f, 0.37f, 0.14f);
    return {.Skin = kBrown,
            .Shirt = kSky,
            .Trousers = kDenim,
            .Shoes = kButter,
            .Headwear = {BobHair(kEspresso), Scalp(kSky, {50, 54, 72, 88, 93, 93}, 0.07f), knot.Paired()},
            .Outfit = Apron(kTeal)};
}

Look Loader() {
    // The orange ridge is a dome squeezed to a fifth of its width. It rises to 0.33 * 0.92 + 0.03
    // = 0.33, over the shell's top at 0.28, so it stands out along the middle.
    const Shape helmet{Lathe({{0.39f, 0, kButter}, {0.32f, 0.035f}, {0.28f, 0.17f}, {0.16f, 0.26f}, {0, 0.28f}}, 10),
                       Dome(0.33f, kOrange, 6).Scaled(0.2f, 0.92f, 1.08f).Up(0.03f)};
    return {.Skin = kPeach,
            .Shirt = kOrange,
            .Trousers = kTeal,
            .Headwear = {ShortHair(kGinger), Worn(helmet)},
            .Outfit = {Stripe(0.44f, 0.6f, kTeal), Stripe(0.66f, 0.72f, kCream)}};
}

Look Cook() {
    const Shape toque = Lathe(
        {{0.25f, 0, kTeal}, {0.24f, 0.08f, kWhite}, {0.23f, 0.18f}, {0.33f, 0.26f}, {0.3f, 0.37f}, {0, 0.43f}}, 10);
    // Only the right half is drawn, from x = 0 outwards, and Paired adds the left. Its lift of
    // 0.012 puts it in front of the smile, which has 0.002.
    const Shape moustache = Decal({{0, 0.02f}, {0.05f, 0.03f}, {0.12f, 0}, {0.06f, -0.03f}, {0, -0.01f}}, kEspresso);
    return {.Skin = kFair,
            .Shirt = kWhite,
            .Trousers = kCharcoal,
            .HasLongSleeves = true,
            .Headwear = {ShortHair(kEspresso), Worn(toque.Scaled(1.12f, 0.95f, 1.12f), 0.19f),
                         OnFace(moustache.Paired(), 0, -10, 0.012f)},
            .Outfit = {Scarf(kCherry), Apron(kTeal)}};
}

Look Student() {
    // The pompom is joined to the beanie before Worn, so both move as one. It sits at 0.34, over
    // the crown at 0.3, and sinks into it. The red block of the outfit is worn on the back, as
    // negative z is behind.
    const Shape beanie = Lathe({{0.345f, 0, kCream}, {0.335f, 0.09f, kDenim}, {0.25f, 0.23f}, {0, 0.3f}}, 10);
    return {.Skin = kFair,
            .Shirt = kButter,
            .Trousers = kNavy,
            .Shoes = kWhite,
            .HasLongSleeves = true,
            .Headwear = {ShortHair(kCocoa), Worn({beanie, Tuft(0.085f, kCream).Up(0.34f)}, 0.13f)},
            .Outfit = Block({0.3f, 0.32f, 0.18f}, kCherry).At(0, 0.48f, -0.21f)};
}

// The trousers have the colour of the skin, so the legs look bare under the skirt. Change both
// together. The white stripe from 0.53 to 0.59 covers the skirt's upper edge at 0.54.
Look Girl() {
    return {.Skin = kFair,
            .Shirt = kPink,
            .Trousers = kFair,
            .Shoes = kCherry,
            .Headwear = {Scalp(kGinger, {60, 62, 96, 116, 126, 128}),
                         Tuft(0.13f, kGinger).Scaled(1, 1.3f, 1).Turned(0, 0, 25).At(0.38f, 0.02f, -0.1f).Paired(),
                         Ball(0.07f, kWhite, 5, 3).At(0.31f, 0.16f, -0.06f).Paired()},
            .Outfit = {Skirt(kPink), Stripe(0.53f, 0.59f, kWhite)}};
}

Look Clerk() {
    // Both pieces hang down from a collar at y = 0, and the tie lies 0.004 in front of the white.
    // They are then leaned back by 4 degrees, to follow the shirt as it narrows upwards.
    const Shape shirt{Decal({{-0.08f, 0}, {0.08f, 0}, {0, -0.26f}}, kWhite),
                      Decal({{0, 0}, {0.035f, -0.16f}, {0, -0.23f}, {-0.035f, -0.16f}}, kCherry).At(0, 0, 0.004f)};
    return {.Skin = kPeach,
            .Shirt = kNavy,
            .Trousers = kNavy,
            .HasLongSleeves = true,
            .Headwear = {ShortHair(kEspresso), Tuft(0.13f, kEspresso).Scaled(1.5f, 0.8f, 1).At(0.05f, 0.27f, 0.17f),
                         Glasses(kCharcoal)},
            .Outfit = shirt.Turned(-4, 0, 0).At(0, 0.8f, 0.15f)};
}

Look Granny() {
    return {.Skin = kFair,
            .Shirt = kPlum,
            .Trousers = kStone,
            .HasLongSleeves = true,
            .Headwear = {PartedHair(kSilver), Ball(0.15f, kSilver).At(0, 0.37f, -0.12f), Glasses(kWood)},
            .Outfit = {Skirt(Darker(kPlum)), Scarf(kCream)}};
}

Look Musician() {
    // The headband starts as a full ring, tipped upright. Corners under -0.05 are then raised to
    // that height, which leaves an arch over the head. This has to follow Tipped, since y is not
    // the upright axis of the ring before. Its inner radius of 0.41 clears the thick hair, which
    // reaches 0.38.
    return {.Skin = kBrown,
            .Shirt = kGrass,
            .Trousers = kCharcoal,
            .Shoes = kWhite,
            .Headwear = {Scalp(kBlackHair, {52, 56, 84, 104, 116, 120}, 0.08f),
                         Lathe({{0.41f, -0.04f, kCherry}, {0.45f, 0}, {0.41f, 0.04f}}, 10)
                             .Tipped()
                             .Scaled(1, 1, 1.3f)
                             .Changed([](Vertex& corner) { corner.Position.y = std::max(corner.Position.y, -0.05f); }),
                         Puck(0.12f, 0.12f, kCherry, 6).Turned(0, 0, -90).At(0.33f, -0.04f, 0).Paired()},
            .Outfit = Stripe(0.6f, 0.68f, kWhite)};
}

Look Tourist() {
    const Shape hat = Lathe({{0.45f, 0, Lighter(kButter)},
                             {0.29f, 0.05f, kCherry},
                             {0.275f, 0.12f, Lighter(kButter)},
                             {0.22f, 0.23f},
                             {0, 0.26f}},
                            10);
    // The skirt and the stripe above it share one colour and overlap from 0.52 to 0.54, so they
    // read as a single dress. The trousers match the skin, for bare legs.
    return {.Skin = kTan,
            .Shirt = kWhite,
            .Trousers = kTan,
            .Shoes = kWood,
            .Headwear = {BobHair(kCocoa), Worn(hat, 0.17f).Turned(-8, 0, 0)},
            .Outfit = {Skirt(kSky), Stripe(0.52f, 0.7f, kSky)}};
}

Look Painter() {
    const Shape beret{Lathe({{0.26f, 0, kCherry}, {0.35f, 0.07f}, {0.25f, 0.15f}, {0, 0.18f}}, 10),
                      Cylinder(0.025f, 0.24f, kCherry, 4)};
    // The three stripes are 0.05 high and 0.11 apart, and white shirt shows between them.
    return {.Skin = kPeach,
            .Shirt = kWhite,
            .Trousers = kCharcoal,
            .Headwear = {BobHair(kBlackHair), Worn(beret, 0.22f).Turned(0, 0, 16)},
            .Outfit = {Stripe(0.49f, 0.54f, kNavy), Stripe(0.6f, 0.65f, kNavy), Stripe(0.71f, 0.76f, kNavy)}};
}

Look Skater() {
    // The spike starts at 0.28, inside the head, so its open foot stays hidden at any angle.
    // Turning it about the head's centre spreads copies over the scalp: one upright, five in a
    // ring at 33 degrees, and one at the back.
    const Shape spike = Lathe({{0.11f, 0.28f, kButter}, {0, 0.49f}}, 5);
    return {.Skin = kTan,
            .Shirt = kDenim,
            .Trousers = kLatte,
            .Shoes = kCherry,
            .HasLongSleeves = true,
            .Headwear = {ShortHair(kButter), spike, spike.Turned(33, 0, 0).Ring(5), spike.Turned(-66, 0, 0)},
            .Outfit = {Scarf(Lighter(kDenim)), Stripe(0.44f, 0.5f, kWhite)}};
}

// The strings name the models that are written, so renaming one changes the output. The customers'
// numbers are spelled out and do not come from the order of the list.
const Recipe kCast([](const Output& output) {
    WriteModels(output, "people",
                {{"player", Person(Player())},
                 {"cashier", Person(Cashier())},
                 {"server", Person(Server())},
                 {"cleaner", Person(Cleaner())},
                 {"loader", Person(Loader())},
                 {"cook", Person(Cook())},
                 {"customer_1", Person(Student())},
                 {"customer_2", Person(Girl())},
                 {"customer_3", Person(Clerk())},
                 {"customer_4", Person(Granny())},
                 {"customer_5", Person(Musician())},
                 {"customer_6", Person(Tourist())},
                 {"customer_7", Person(Painter())},
                 {"customer_8", Person(Skater())}});
});

}  // namespace
}  // namespace Bake::People
