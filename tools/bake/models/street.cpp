/*
 * Models plants, street furniture and buildings, and writes them as one set named "street".
 * Colours, sizes and floor counts are parameters where one builder yields several models, as with
 * the two leafy trees and the two houses. Houses are stacked from a shell of walls and a gable
 * roof, while the shop puts a flat roof on the same shell. Many pieces start at -kFooting, so
 * their visible heights are still measured from the origin.
 */
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

/// What stands outdoors reaches this far below its origin, down to the grass.
constexpr float kFooting = 0.12f;

Shape Trunk(float height) {
    // The profile stops short of the axis and leaves the top open, so a crown has to cover it. The
    // height must stay above 0.25, where the root flare ends.
    return Lathe({{0.27f, -kFooting, kCocoa}, {0.16f, 0.25f}, {0.12f, height}}, 6);
}

Shape LeafyTree(const Color& dark, const Color& light) {
    return {Trunk(1.4f), Foliage(1, Lerp(dark, light, 0.4f)).Up(2.05f), Foliage(0.66f, dark).At(0.66f, 1.65f, 0.25f),
            Foliage(0.6f, dark).At(-0.55f, 1.6f, -0.5f), Foliage(0.62f, light).At(-0.25f, 2.7f, 0.15f)};
}

/// A leaning trunk in rings, under a crown of drooping fronds.
Shape Palm() {
    Shape trunk;
    // Each ring moves 6 cm sideways and 55 cm up. The seventh step would start at x = 6 * 0.06 =
    // 0.36, which is where the crown is centred. A ring's foot is wider than the top of the one
    // below, which makes the trunk's ridges.
    for (int ring = 0; ring < 6; ++ring)
        trunk += Lathe({{0.2f - ring * 0.012f, 0, ring % 2 ? kWood : kCrust}, {0.17f - ring * 0.012f, 0.55f}}, 6)
                     .At(ring * 0.06f, ring * 0.55f, 0);
    Shape crown;
    for (int frond = 0; frond < 7; ++frond) {
        const Color green = frond % 2 ? kLeaf : Lerp(kLeaf, kGrass, 0.5f);
        // The order matters: the shift puts the frond's inner end at the centre, the turn about z
        // makes it droop from there, and only then is it swung round by 51.4 degrees, a seventh of
        // a circle.
        crown +=
            Block({1.5f, 0.07f, 0.42f}, green, 0.03f).At(0.75f, 0, 0).Turned(0, 0, -22).Turned(0, frond * 51.4f, 0);
    }
    return {trunk.Up(-kFooting), crown.At(0.36f, 3.25f, 0), Foliage(0.22f, kCocoa).At(0.36f, 3.15f, 0)};
}

Shape Fir() {
    // A tier rises to 1.35 times its radius, and the next one must start below that tip. The
    // lowest ends at 0.6 + 1.42 = 2.02 and the second starts at 1.35. Turning the second by 25
    // degrees, about half of 360 / 7, sets its corners between those of the others.
    const auto tier = [](float radius, float lightness) {
        return Lathe({{radius * 0.8f, 0, Lerp(kTeal, kGrass, lightness)}, {radius, 0.12f}, {0, radius * 1.35f}}, 7)
            .Faceted();
    };
    return {Trunk(0.8f), tier(1.05f, 0.2f).Up(0.6f), tier(0.84f, 0.35f).Turned(0, 25, 0).Up(1.35f),
            tier(0.6f, 0.5f).Up(2.1f)};
}

Shape Bush() {
    return {Foliage(0.5f, kLeaf).Up(0.22f), Foliage(0.36f, Lerp(kLeaf, kGrass, 0.6f)).At(0.46f, 0.1f, 0.12f),
            Foliage(0.3f, Lerp(kLeaf, kGrass, 0.3f)).At(-0.44f, 0.08f, -0.1f)};
}

Shape Hedge() {
    return {Block({2, 0.8f, 0.7f}, kLeaf, 0.16f).Up(-kFooting),
            Blossom(kWhite).At(0, 0.68f, 0).Row(3, {0.6f, 0, 0.12f})};
}

Shape Flowers() {
    Shape bed;
    const std::array colors{kWhite, kCoral, kButter, kPink, kWhite};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float height = 0.1f + 0.03f * i;
        const Shape flower{Lathe({{0.09f, -kFooting, kLeaf}, {0, height}}, 3),
                           Blossom(colors[i]).Scaled(1.3f).Up(height)};
        // Steps of 137 degrees, close to the golden angle, spread the flowers without lining them
        // up: 0, 137, 274, 51 and 188. The distance grows from 0.12 to 0.44 along with the height,
        // so the outer ones are taller.
        bed += flower.At(0, 0, 0.12f + 0.08f * i).Turned(0, 137.0f * i, 0);
    }
    return bed;
}

Shape Bench() {
    // The legs are lengthened by kFooting and lowered by as much, so they still end at 0.32, and
    // the seat at 0.31 sinks 1 cm into them.
    const Shape frame{Box({0.08f, 0.32f + kFooting, 0.46f}, kCharcoal).Up(-kFooting),
                      Box({0.08f, 0.5f, 0.06f}, kCharcoal).At(0, 0.3f, -0.27f)};
    return {frame.At(0.65f, 0, 0).Paired(), Slab({1.6f, 0.06f, 0.15f}, kWood, 0.02f).Row(3, {0, 0, 0.17f}).Up(0.31f),
            Slab({1.6f, 0.15f, 0.06f}, kWood, 0.02f).Row(2, {0, 0.19f, 0}).At(0, 0.58f, -0.22f)};
}

Shape StreetLamp() {
    return {Lathe({{0.2f, -kFooting, kNavy}, {0.17f, 0.2f}, {0.06f, 0.45f}, {0.05f, 2.3f}, {0.15f, 2.4f}}, 6),
            Ball(0.26f, Lighter(kButter, 0.5f), 8, 5).Up(2.6f), Lathe({{0.12f, 2.82f, kNavy}, {0, 2.98f}}, 6)};
}

Shape PicketFence() {
    const Shape picket = Extrusion(
        {{-0.08f, -kFooting}, {0.08f, -kFooting}, {0.08f, 0.62f}, {0, 0.72f}, {-0.08f, 0.62f}}, 0.05f, kWhite);
    // Six pickets at a third of a metre leave half a gap at both ends of the 2 m rails, so the
    // spacing carries on across fences set end to end.
    return {picket.Row(6, {1 / 3.0f, 0, 0}), Box({2, 0.08f, 0.03f}, kCream).Row(2, {0, 0.3f, 0}).Up(0.28f)};
}

Shape Railing() {
    return {Slab({0.13f, 0.7f + kFooting, 0.13f}, kCocoa).Row(2, kRight).Up(-kFooting),
            Box({2, 0.09f, 0.06f}, kWood).Row(2, {0, 0.28f, 0}).Up(0.36f)};
}

Shape Hydrant() {
    return {Lathe({{0.17f, -kFooting, kCherry},
                   {0.12f, 0.08f},
                   {0.12f, 0.4f, kCream},
                   {0.16f, 0.42f, kCherry},
                   {0.1f, 0.55f},
                   {0, 0.6f}}),
            Cylinder(0.06f, 0.19f, kCream, 6).Turned(0, 0, 90).Up(0.28f).Paired()};
}

/// The shell of a house: walls with windows all round, and a door in front.
Shape Storeys(const Vec2& plan, int floors, const Color& wall, const Color& door) {
    constexpr float kStorey = 2.2f;
    const Shape window{Window(0.8f, 0.9f, kWhite), Box({1.05f, 0.07f, 0.16f}, kWhite).Up(-0.58f)};
    // Row centres its copies, so the column is raised by half its span to keep the lowest window
    // at 1.35. Two floors give a centre of 2.45 and windows at 1.35 and 3.55.
    const Shape column = window.Row(floors, {0, kStorey, 0}).Up(1.35f + (floors - 1) * kStorey / 2);
    // The plinth stands 4 cm out from the wall, so the door's layers begin at 5 cm and step
    // forward by 1 cm to stay in front of it and of one another.
    const Shape entrance{Panel(1.06f, 1.9f, kWhite).At(0, 0.95f, 0.05f), Panel(0.86f, 1.8f, door).At(0, 0.9f, 0.06f),
                         Dot(0.17f, kSky).At(0, 1.4f, 0.07f), Dot(0.05f, kButter, 6).At(-0.3f, 0.85f, 0.07f),
                         Slab({1.4f, 0.24f, 0.7f}, kStone).Up(-kFooting)};
    // The side windows swap plan.x and plan.y because they are placed as if on the front and then
    // turned by 90 degrees.
    return {Box({plan.x + 0.08f, 0.5f, plan.y + 0.08f}, kStone).Up(-kFooting),
            Block({plan.x, floors * kStorey + 0.2f, plan.y}, wall, 0.06f),
            column.At(plan.x * 0.32f, 0, plan.y / 2).Paired().TwoSided(),
            column.At(plan.y * 0.24f, 0, plan.x / 2).Paired().Turned(0, 90, 0).Paired(), entrance.At(0, 0, plan.y / 2)};
}

/// A roof whose ridge runs from front to back, in rows of tiles.
Shape GableRoof(const Vec2& plan, const Color& wall, const Color& tiles) {
    constexpr int kRows = 4;
    // A slope is its true length plus 0.4 m of eaves, shared among the rows. A plan 5 m wide gives
    // half = 2.5, rise = 1.5 and a pitch of (2.92 + 0.4) / 4 = 0.83.
    const float half = plan.x / 2, rise = half * 0.6f, pitch = (std::hypot(half, rise) + 0.4f) / kRows;
    // Rows are laid outwards from the ridge at x = 0, and each is tipped up 4 degrees so that its
    // lower end overlaps the next. The whole slope then turns about the ridge by atan(0.6), which
    // must match the 0.6 in the rise.
    Shape slope;
    for (int row = 0; row < kRows; ++row)
        slope += Slab({pitch + 0.06f, 0.16f, plan.y + 0.6f}, row % 2 ? tiles : Darker(tiles, 0.1f), 0.04f)
                     .Turned(0, 0, 4)
                     .At((row + 0.5f) * pitch, 0, 0);
    return {Extrusion({{-half, 0}, {half, 0}, {0, rise}}, plan.y - 0.02f, wall),
            slope.Turned(0, 0, -glm::degrees(std::atan(0.6f))).Up(rise).Paired(),
            Block({0.3f, 0.2f, plan.y + 0.7f}, Darker(tiles), 0.06f).Up(rise),
            Dot(0.3f, kWhite).At(0, rise * 0.42f, plan.y / 2).TwoSided(),
            Dot(0.21f, kSky).At(0, rise * 0.42f, plan.y / 2 + 0.01f).TwoSided(),
            Block({0.55f, 1.3f, 0.55f}, kCream).At(half * 0.5f, rise * 0.4f, -plan.y * 0.2f),
            Patch(0.3f, 0.3f, kCharcoal).At(half * 0.5f, rise * 0.4f + 1.305f, -plan.y * 0.2f)};
}

Shape House(const Vec2& plan, int floors, const Color& wall, const Color& roof) {
    // The 2.2 must equal kStorey in Storeys. The walls end at floors * 2.2 + 0.2, so the roof
    // sinks 2 cm into them.
    return {Storeys(plan, floors, wall, roof), GableRoof(plan, wall, roof).Up(floors * 2.2f + 0.18f)};
}

Shape Shop() {
    const Color wall = Lighter(kCoral, 0.35f);
    // The heights build on one another: walls to 2.4, parapet from 2.3 to 2.8, cornice to 3.05,
    // then the roof surface 6 mm above that.
    return {Storeys({6, 5}, 1, wall, kTeal),
            Box({6, 0.5f, 5}, wall).Up(2.3f),
            Block({6.3f, 0.25f, 5.3f}, kCream, 0.07f).Up(2.8f),
            Patch(5.7f, 4.7f, Lighter(kRoad, 0.35f)).Up(3.056f),
            Awning(5.6f, 0.9f, kTeal).At(0, 2.55f, 2.5f),
            Block({1.1f, 0.55f, 0.9f}, kSteel).At(1.4f, 3.05f, -0.9f),
            Dot(0.32f, kCharcoal).Laid().At(1.4f, 3.605f, -0.9f),
            Slab({1.4f, 0.2f, 1.4f}, kSky, 0.15f).At(-1.2f, 3.05f, 0.5f)};
}

const Recipe kStreet([](const Output& output) {
    WriteModels(output, "street",
                {{"tree", LeafyTree(kLeaf, kGrass)},
                 {"tree_blossom", LeafyTree(kPink, Lighter(kPink, 0.5f))},
                 {"tree_fir", Fir()},
                 {"palm", Palm()},
                 {"bush", Bush()},
                 {"hedge", Hedge()},
                 {"flowers", Flowers()},
                 {"bench", Bench()},
                 {"lamp", StreetLamp()},
                 {"fence", PicketFence()},
                 {"railing", Railing()},
                 {"hydrant", Hydrant()},
                 {"cottage", House({5, 5}, 1, Lighter(kButter, 0.4f), kCoral)},
                 {"town_house", House({4.5f, 5}, 2, Lighter(kSky), kDenim)},
                 {"shop", Shop()}});
});

}  // namespace
}  // namespace Bake
