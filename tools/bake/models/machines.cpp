/*
 * Builds six machine models from code and hands them to the recipe at the end, which writes them
 * under "machines". Each builder shapes its fixed parts, lets Machine stand them on a cabinet,
 * hangs moving parts on it with Add, and passes the result through WithClips for its two clips. A
 * motion is tied to its node by name alone, so the string given to Spin, Rock, Puff or Pour has to
 * match the one given to Add. The motions are written for a time t that runs from 0 to 1 over the
 * clip.
 */
#include "tools/bake/models/foods.h"
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

/// The node "Works" stands on a cabinet, and carries the moving parts.
Model Machine(const FoodLine& line, const Shape& works) {
    // Works sits at the height of the worktop, so the shapes and offsets under it count y from the
    // worktop and not from the floor.
    return Model(Cabinet(1.3f, 0.9f, line.Paint)).Add("Works", works, {0, kWorktop, 0});
}

/// Parts that show only at work, such as steam, rest inside the machine.
Model WithClips(Model model, float seconds, std::vector<Motion> motions) {
    // The list is taken by value, so this wobble is added to a private copy. The moving parts hang
    // from Works, directly or through another node, and so wobble with the body.
    motions.push_back({"Works", [](float t) {
                           // Height and girth change in opposite ways, which keeps the bulk about
                           // the same: where Wave gives 1, the scale is 0.975 across and 1.025
                           // upwards.
                           const float squash = 0.025f * Wave(t, 3);
                           return Move{.Scale = {1 - squash, 1 + squash, 1 - squash}};
                       }});
    // Idle gets an empty list of motions, so the nodes keep the pose in which they were added.
    // That pose has to look right with the machine at rest.
    return model.Clip("Idle", 1, {}).Clip("Acting", seconds, motions, 36);
}

// A whole number of turns ends where it began, so the clip can loop without a jump: 3 turns reach
// 1080 degrees at t = 1. A negative number turns the other way. The lambda copies axis and turns,
// because it outlives this call.
Motion Spin(std::string node, const Vec3& axis, float turns) {
    return {std::move(node), [=](float t) { return Move{.Turn = AngleAxis(360 * turns * t, axis)}; }};
}

// The node turns about its own origin, so a part that rocks has to be modelled with its hinge
// there. `degrees` is the angle reached where Pulse gives 1.
Motion Rock(std::string node, const Vec3& axis, float degrees, float times = 1) {
    return {std::move(node), [=](float t) { return Move{.Turn = AngleAxis(degrees * Pulse(t, times), axis)}; }};
}

/// Rises, swells and vanishes.
Motion Puff(std::string node, float delay) {
    return {std::move(node), [=](float t) {
                // The delay shifts the phase and Repeat wraps it: with a delay of 0.5, t = 0.75
                // gives an age of 0.25. Two puffs with delays 0 and 0.5 therefore take turns.
                const float age = Repeat(t + delay, 1);
                // The 0.01 keeps the scale above zero where Pulse is zero. The height falls from
                // 0.65 back to 0 when the age wraps, a jump that only a tiny puff can hide.
                return Move{.Offset = {0.05f * Wave(age), 0.65f * age, 0}, .Scale = Vec3(0.01f + 1.5f * Pulse(age))};
            }};
}

Motion Pour(std::string node, float length) {
    // The stretch is full as soon as Pulse reaches a third, and the minimum holds it there, so the
    // stream keeps its length through the middle of the clip.
    return {std::move(node), [=](float t) { return Move{.Scale = {1, 1 + length * std::min(3 * Pulse(t), 1.0f), 1}}; }};
}

Shape Steam() {
    return Ball(0.07f, kWhite, 6, 3);
}

/// It hangs from the origin, and `Pour` stretches it in centimetres.
Shape Stream(const Color& color) {
    // The rod is 0.01 long and starts at the origin, so stretching moves only its lower end. A
    // `Pour` of 13 scales it by 14, to 0.14.
    return Rod({}, {0, -0.01f, 0}, 0.022f, color);
}

Shape Lever(const Color& knob) {
    // The foot of the rod is at the origin, which makes it the hinge when `Rock` turns the node.
    return {Rod({}, {0, 0.24f, 0.05f}, 0.025f, kSteel), Ball(0.06f, knob, 6, 3).At(0, 0.26f, 0.055f)};
}

Shape Cup(const Color& filling) {
    // The profile climbs the outside to the rim at 0.13 and then runs inwards at the same height,
    // so the filling is a flat disc level with the rim and the cup has no hollow.
    return Lathe({{0.055f, 0, kWhite}, {0.085f, 0.13f}, {0.065f, 0.13f, filling}, {0, 0.13f}}, 6);
}

Shape Lights() {
    return {Dot(0.03f, kGrass, 6).At(0.08f, 0, 0), Dot(0.03f, kButter, 6), Dot(0.03f, kCherry, 6).At(-0.08f, 0, 0)};
}

Model EspressoMachine() {
    const Shape group{Cylinder(0.07f, 0.1f, kCharcoal, 6).At(0, 0.28f, 0.14f), Cup(kCocoa).At(0, 0.05f, 0.16f)};
    // The needle is raised by 0.02 before it is turned, so it swings about a point near its lower
    // end, at the centre of the dial. The last shift of 0.004 keeps it from flickering against the
    // dial.
    const Shape gauge{Dot(0.075f, kCream), Panel(0.015f, 0.06f, kEspresso).Up(0.02f).Turned(0, 0, 35).At(0, 0, 0.004f)};
    const Shape grinder{Block({0.24f, 0.36f, 0.3f}, kCharcoal, 0.04f),
                        Lathe({{0.06f, 0.36f, kCocoa}, {0.14f, 0.52f, kIce}, {0.15f, 0.62f, kEspresso}, {0, 0.66f}})};
    // The red block ends at z = -0.08 + 0.27 = 0.19 and at y = 0.37 + 0.24 = 0.61. The gauge and
    // lights at 0.194 and the steel patch at 0.614 lie just clear of it.
    const Shape body{Slab({0.82f, 0.05f, 0.66f}, kCharcoal, 0.015f),
                     Block({0.8f, 0.42f, 0.36f}, kSteel).At(0, 0, -0.14f),
                     Block({0.86f, 0.24f, 0.54f}, kCherry, 0.07f).At(0, 0.37f, -0.08f),
                     group.Row(2, {0.36f, 0, 0}),
                     gauge.At(0.2f, 0.46f, 0.194f),
                     Lights().At(-0.14f, 0.46f, 0.194f),
                     Patch(0.64f, 0.32f, kSteel).At(0, 0.614f, -0.08f),
                     Cup(kCream).Row(3, {0.2f, 0, 0}).At(0, 0.61f, -0.1f)};
    // The streams repeat the 0.36 step of the group heads and the 0.16 shift of the body, so each
    // falls into its cup. They start at 0.3, inside the heads, and end at 0.16, below the rim at
    // 0.18. Change these numbers together.
    return WithClips(Machine(HotCoffee(), {body.At(0.16f, 0, 0), grinder.At(-0.46f, 0, -0.12f)})
                         .Add("Lever", Lever(kEspresso), {0.6f, 0.42f, 0}, "Works")
                         .Add("Coffee", Stream(kCocoa).Row(2, {0.36f, 0, 0}), {0.16f, 0.3f, 0.15f}, "Works")
                         .Add("Steam", Steam(), {0.3f, 0.5f, -0.1f}, "Works")
                         .Add("Steam2", Steam(), {0, 0.5f, -0.1f}, "Works"),
                     1.2f, {Rock("Lever", kRight, 70), Pour("Coffee", 13), Puff("Steam", 0), Puff("Steam2", 0.5f)});
}

Model ColdBrewer() {
    // A lathed tank looks much the same from any side. The ring of four tilted boxes and the bar
    // on the lid are what make its spin visible.
    const Shape tank{Lathe({{0.2f, 0, kCocoa},
                            {0.22f, 0.12f, kWood},
                            {0.22f, 0.3f, kIce},
                            {0.21f, 0.42f, kDenim},
                            {0.23f, 0.44f},
                            {0.12f, 0.52f},
                            {0, 0.53f}},
                           10),
                     Box({0.1f, 0.1f, 0.1f}, kWhite).Turned(0, 20, 20).At(0, 0.2f, 0.18f).Ring(4),
                     Box({0.2f, 0.05f, 0.05f}, kWhite).Up(0.53f)};
    const Shape tap{Box({0.09f, 0.08f, 0.18f}, kSteel).At(0, 0.23f, 0.18f), Cup(kWood).At(0, 0, 0.26f)};
    const Shape flake = Decal(Star(0.1f, 6, 0.4f), kWhite).At(0, 0.16f, 0.135f);
    // The taps, tanks and streams share `side`, so they stay in line when it changes. The y of
    // `top` is the height of the blue block, on which the tanks stand.
    const Vec3 side(0.28f, 0, 0), top(0, 0.34f, -0.12f);
    return WithClips(Machine(IcedCoffee(),
                             {Block({1.1f, 0.34f, 0.5f}, kDenim, 0.06f).At(0, 0, -0.12f), tap.At(side).Paired(), flake})
                         .Add("TankL", tank, top - side, "Works")
                         .Add("TankR", tank, top + side, "Works")
                         .Add("Coffee", Stream(kCocoa).At(side).Paired(), {0, 0.25f, 0.24f}, "Works"),
                     1.6f, {Spin("TankL", kUp, 1), Spin("TankR", kUp, -1), Pour("Coffee", 13)});
}

Model SoftServer() {
    // The tip is at 0.24 and the cream starts at 0.3 on the same z, so at rest the short stream is
    // hidden in the nozzle.
    const Shape nozzle = Lathe({{0.02f, 0.24f, kSteel}, {0.07f, 0.33f}}, 6).At(0, 0, 0.17f);
    const Shape body{Block({0.74f, 0.4f, 0.4f}, kMint).At(0, 0, -0.14f),
                     Block({0.8f, 0.3f, 0.6f}, kWhite, 0.08f).At(0, 0.32f, -0.06f),
                     Slab({0.6f, 0.04f, 0.26f}, kSteel, 0.015f).At(0, 0, 0.18f),
                     nozzle.Row(2, {0.3f, 0, 0}),
                     Puck(0.16f, 0.06f, kMint, 8).At(0, 0.62f, -0.08f),
                     Lathe({{0.03f, 0, kCrust}, {0.08f, 0.3f, kWood}, {0, 0.27f}}, 6).At(0.52f, 0, 0.05f).Paired()};
    // This takes the second tier of the ice cream, so that food must keep at least two. The tilt
    // of 10 degrees lets the cone's spin be seen.
    const Shape cone = IceCream().Tiers[1].Scaled(1.5f).Turned(0, 0, 10);
    // The cream is widened before Row, so the step stays 0.3 like that of the nozzles; the other
    // order would make it 0.48. Its y scale stays 1, so a `Pour` of 24 gives 25 * 0.01 = 0.25 and
    // ends at 0.05, just over the tray.
    return WithClips(
        Machine(IceCream(), body)
            .Add("Cone", cone, {0, 0.62f, -0.08f}, "Works")
            .Add("LeverL", Lever(kPink), {-0.2f, 0.4f, 0.25f}, "Works")
            .Add("LeverR", Lever(kCocoa), {0.2f, 0.4f, 0.25f}, "Works")
            .Add("Cream", Stream(kCream).Scaled(1.6f, 1, 1.6f).Row(2, {0.3f, 0, 0}), {0, 0.3f, 0.17f}, "Works"),
        1.4f, {Spin("Cone", kUp, 1), Rock("LeverL", kRight, 65), Rock("LeverR", kRight, 65, 2), Pour("Cream", 24)});
}

Model CookieOven() {
    const Shape oven{Block({0.72f, 0.56f, 0.6f}, kCream, 0.07f), Panel(0.54f, 0.3f, kOrange).At(0, 0.21f, 0.303f),
                     Lights().At(0, 0.43f, 0.304f), Slab({0.5f, 0.03f, 0.4f}, kCharcoal, 0.01f).Up(0.56f),
                     Cookie().Tiers[0].Scaled(0.9f).Turned(40, 0, 0).At(0, 0.67f, -0.04f)};
    // The door is raised by half its height, which puts its lower edge at the origin. `Rock` then
    // folds it down about that edge, by 88 degrees.
    const Shape door{Pillow({0.58f, 0.33f, 0.04f}, kCharcoal, 0.015f).Up(0.165f),
                     Panel(0.44f, 0.17f, kOrange).At(0, 0.14f, 0.023f),
                     Box({0.36f, 0.03f, 0.05f}, kSteel).At(0, 0.27f, 0.04f)};
    // The bowl stands on the axis of the whisk, at x = -0.4 and z = 0.1. The whisk hangs from
    // 0.43, inside the mixer's head, down to 0.19, just under the surface of the dough.
    const Shape mixer{
        Block({0.16f, 0.44f, 0.14f}, kTeal, 0.04f).At(0, 0, -0.22f),
        Pillow({0.22f, 0.18f, 0.48f}, kTeal, 0.07f).At(0, 0.5f, -0.06f),
        Lathe({{0.1f, 0, kSteel}, {0.18f, 0.09f}, {0.19f, 0.22f}, {0.16f, 0.2f, kLatte}, {0, 0.22f}}).At(0, 0, 0.1f)};
    const Shape tray{Box({0.48f, 0.02f, 0.3f}, kSteel), Cylinder(0.06f, 0.045f, kCrust, 6).Row(3, {0.15f, 0, 0})};
    return WithClips(
        Machine(Cookie(), {oven.At(0.22f, 0, -0.08f), mixer.At(-0.4f, 0, 0)})
            .Add("Door", door, {0.22f, 0.05f, 0.24f}, "Works")
            .Add("Tray", tray, {0.22f, 0.13f, 0}, "Works")
            .Add("Whisk", Rod({}, {0.1f, -0.24f, 0}, 0.028f, kWhite).Paired(), {-0.4f, 0.43f, 0.1f}, "Works"),
        1.6f,
        {Rock("Door", kRight, 88),
         Spin("Whisk", kUp, 4),
         {"Tray", [](float t) {
              // Squaring makes the tray lag behind the door: where Pulse is 0.5, the door has
              // turned 44 of its 88 degrees, but the tray has come out only 0.09 of 0.36.
              return Move{.Offset = {0, 0, 0.36f * Pulse(t) * Pulse(t)}};
          }}});
}

Model BagelOven() {
    // `size` is half the width, and the height is 1.25 times that: 0.3 gives an arch 0.6 wide and
    // 0.375 high, with its foot at y = 0.
    const auto arch = [](float size) {
        return std::vector<Vec2>{{-size, 0},
                                 {size, 0},
                                 {size, size * 0.7f},
                                 {size * 0.55f, size * 1.25f},
                                 {-size * 0.55f, size * 1.25f},
                                 {-size, size * 0.7f}};
    };
    const Color brick = Color::Hex(0xD2694A);
    const Shape body{
        Lathe({{0.47f, 0, kStone}, {0.47f, 0.1f, brick}, {0.43f, 0.34f}, {0.27f, 0.55f}, {0, 0.62f}}, 10)
            .Scaled(1.15f, 1, 0.85f)
            .At(0, 0, -0.04f),
        Extrusion(arch(0.3f), 0.24f, kCream).At(0, 0, 0.26f), Decal(arch(0.22f), kEspresso).At(0, 0, 0.384f),
        Lathe({{0.1f, 0.5f, kCharcoal}, {0.1f, 0.8f}, {0.14f, 0.8f}, {0.14f, 0.88f}, {0, 0.86f}}).At(0.12f, 0, -0.14f)};
    // The flames stand on y = 0, so the flicker stretches them upwards from a fixed foot. Where
    // Wave gives 1, the tip rises from 0.21 to 0.252.
    const Shape fire{
        Decal({{-0.16f, 0}, {0.16f, 0}, {0.13f, 0.15f}, {0.06f, 0.09f}, {0, 0.21f}, {-0.06f, 0.09f}, {-0.13f, 0.15f}},
              kOrange),
        Decal({{-0.07f, 0}, {0.07f, 0}, {0, 0.12f}}, kButter).At(0, 0, 0.004f)};
    const Shape peel{Box({0.28f, 0.02f, 0.26f}, kLatte), Box({0.05f, 0.025f, 0.24f}, kWood).At(0, 0, 0.24f),
                     Bagel().Tiers[0].Scaled(0.65f).Up(0.02f)};
    return WithClips(Machine(Bagel(), body)
                         .Add("Fire", fire, {0, 0.02f, 0.39f}, "Works")
                         .Add("Peel", peel, {0, 0.01f, 0.42f}, "Works")
                         .Add("Smoke", Steam(), {0.12f, 0.76f, -0.14f}, "Works")
                         .Add("Smoke2", Steam(), {0.12f, 0.76f, -0.14f}, "Works"),
                     1.4f,
                     {Puff("Smoke", 0),
                      Puff("Smoke2", 0.5f),
                      {"Fire",
                       [](float t) {
                           return Move{.Scale = {1, 1 + 0.2f * Wave(t, 5), 1}};
                       }},
                      {"Peel", [](float t) {
                           // Negative z leads into the oven. At full reach the bagel's centre is
                           // at 0.42 - 0.28 = 0.14, behind the dark mouth at 0.384, which hides
                           // it.
                           return Move{.Offset = {0, 0, -0.28f * Pulse(t)}};
                       }}});
}

Model Blender() {
    const Shape base{Lathe({{0.33f, 0, kTeal}, {0.31f, 0.08f}, {0.24f, 0.28f, kSteel}, {0.17f, 0.31f}}),
                     Dot(0.07f, kCream).Turned(-18, 0, 0).At(0, 0.17f, 0.265f)};
    const Shape jug{
        Lathe({{0.16f, 0, Lerp(kPink, kCherry, 0.3f)}, {0.23f, 0.36f, kIce}, {0.26f, 0.52f, kPink}, {0, 0.5f}}),
        Rod({0.24f, 0.46f, 0}, {0.38f, 0.42f, 0}, 0.035f, kIce), Rod({0.37f, 0.44f, 0}, {0.2f, 0.1f, 0}, 0.035f, kIce)};
    // Each ball has its centre inside the jug's wall and its surface outside it, so the fruit
    // shows through as coloured bumps that circle when the node spins.
    const Shape fruit{Ball(0.07f, kOrange, 5, 3).At(0.17f, 0.24f, 0), Ball(0.06f, kGrass, 5, 3).At(-0.1f, 0.3f, 0.16f),
                      Ball(0.06f, kButter, 5, 3).At(-0.09f, 0.16f, -0.14f)};
    const Shape pineapple{Ball(0.14f, kButter, 6, 4).Scaled(1, 1.3f, 1).Faceted().Up(0.17f),
                          Lathe({{0.045f, 0, kLeaf}, {0, 0.24f}}, 3).Turned(25, 0, 0).Ring(4).Up(0.31f)};
    // The base and the jug share this point. The jug's foot is at 0.3, slightly below the base's
    // top at 0.31, so the shaking opens no gap. The fruit and lid are children of the jug and
    // count from its foot.
    const Vec3 place(0.16f, 0, -0.04f);
    return WithClips(
        Machine(Smoothie(),
                {base.At(place), pineapple.At(-0.42f, 0, -0.16f), Ball(0.09f, kCherry, 6, 4).At(-0.4f, 0.08f, 0.2f)})
            .Add("Jug", jug, place + Vec3(0, 0.3f, 0), "Works")
            .Add("Fruit", fruit, {}, "Jug")
            .Add("Lid", {Puck(0.275f, 0.07f, kTeal, 8), Cylinder(0.07f, 0.13f, kCream, 6)}, {0, 0.51f, 0}, "Jug"),
        1.2f,
        {Spin("Fruit", kUp, 3),
         {"Jug",
          [](float t) {
              // The two tilts run at different rates, 4 and 6, so the jug shakes in a loop and not
              // along one line.
              return Move{.Turn = FromEuler({3 * Wave(t, 4), 0, 4 * Wave(t, 6)})};
          }},
         {"Lid", [](float t) {
              return Move{.Offset = {0, 0.09f * Pulse(t, 4), 0}};
          }}});
}

// The builders are called inside the lambda, so no model is made while this constant is being
// initialised.
const Recipe kMachines([](const Output& output) {
    WriteModels(output, "machines",
                {{"hot_coffee", EspressoMachine()},
                 {"iced_coffee", ColdBrewer()},
                 {"ice_cream", SoftServer()},
                 {"cookie", CookieOven()},
                 {"bagel", BagelOven()},
                 {"smoothie", Blender()}});
});

}  // namespace
}  // namespace Bake
