/*
 * Builds the decorations of the café as coloured shapes and hands them, under their names, to
 * WriteModels. Small builders such as Pot, ChalkLines and Stroke return shapes by value, and
 * larger ones place, turn and merge them, so no builder shares state with another. The steps of a
 * chain apply from left to right, which makes a turn before a move differ from a turn after it.
 * Flat details sit a few thousandths before the face they decorate, since faces in one plane would
 * flicker.
 */
#include "tools/bake/models/foods.h"
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

// The profile climbs the outside, folds over the rim at 0.39 and dips to soil at 0.36 in the
// middle. Plants count on that height: fronds root at 0.34 and the trunk at 0.35, so their feet
// stay buried.
Shape Pot(const Color& color) {
    return Lathe({{0.17f, 0, color},
                  {0.24f, 0.3f, Lighter(color)},
                  {0.27f, 0.31f},
                  {0.27f, 0.39f},
                  {0.21f, 0.39f, kEspresso},
                  {0, 0.36f}});
}

/// A leaf that rises from the origin and arches forward.
Shape Frond(float length, const Color& color) {
    const Vertex root{{0, 0, 0}}, ridge{{0, 0.62f, 0.42f}}, tip{{0, 0.6f, 0.95f}}, edge{{0.24f, 0.68f, 0.5f}};
    Shape half;
    half.AddFace({root, ridge, edge}, color);
    half.AddFace({ridge, tip, edge}, Lighter(color, 0.1f));
    // The same triangles seen from below.
    const Shape underside =
        half.Scaled(1, -1, 1).Changed([](Vertex& corner) { corner.Position.y = -corner.Position.y - 0.01f; });
    // The underside is mirrored in y and then negated back, so the ridge goes from 0.62 to -0.62
    // and ends at 0.61. It keeps the outline but lies 0.01 lower, a gap that shrinks with
    // `length`.
    return Shape{half, underside}.Paired().Faceted().Scaled(length);
}

Shape Fern() {
    return {Pot(kCoral), Frond(0.58f, kLeaf).Ring(6).Up(0.34f),
            Frond(0.66f, kGrass).Turned(-28, 30, 0).Ring(4).Up(0.34f)};
}

Shape PottedTree() {
    return {Pot(kCream), Rod({0, 0.35f, 0}, {0, 0.9f, 0}, 0.04f, kCocoa), Foliage(0.38f, kLeaf).Up(1.1f),
            Foliage(0.25f, kGrass).At(0.08f, 1.45f, 0.04f)};
}

Shape Cactus() {
    const Shape stem = Lathe({{0.1f, 0, kLeaf}, {0.13f, 0.35f}, {0.08f, 0.5f}, {0, 0.54f}}, 6);
    return {Pot(kButter), stem.Up(0.36f), stem.Scaled(0.55f).Turned(0, 0, 42).At(-0.05f, 0.55f, 0),
            stem.Scaled(0.45f).Turned(0, 0, -48).At(0.05f, 0.62f, 0), Blossom(kPink).Up(0.9f)};
}

Shape Planter() {
    Shape planter{Block({2, 0.4f, 0.56f}, kWood, 0.04f), Patch(1.84f, 0.42f, kEspresso).Up(0.404f)};
    const std::array colors{kCoral, kWhite, kPink, kButter};
    // The plants stand at x = -0.69, -0.23, 0.23 and 0.69, even about the middle. The growing turn
    // keeps neighbours from looking alike. The bound must match the size of `colors`.
    for (int i = 0; i < 4; ++i) {
        const Shape blossom = Blossom(colors[i]).Up(0.26f).Turned(32, 0, 0).Ring(3);
        planter += Shape{Dome(0.27f, i % 2 ? kLeaf : Lerp(kLeaf, kGrass, 0.5f), 6).Faceted(), blossom}
                       .Turned(0, 50.0f * i, 0)
                       .At(-0.69f + 0.46f * i, 0.4f, 0);
    }
    return planter;
}

Shape FloorLamp() {
    return Lathe({{0.22f, 0, kEspresso},
                  {0.03f, 0.07f},
                  {0.03f, 1.25f},
                  {0.32f, 1.25f, kButter},
                  {0.18f, 1.65f, Lighter(kButter, 0.7f)},
                  {0, 1.62f}},
                 10);
}

// What hangs on a wall has its back at z = 0, and is at its height already.

Shape WallLamp() {
    return Shape{Block({0.14f, 0.24f, 0.06f}, kEspresso, 0.02f),
                 Rod({0, 0.14f, 0}, {0, 0.24f, 0.26f}, 0.02f, kEspresso),
                 Ball(0.15f, Lighter(kButter, 0.45f), 8, 5).At(0, 0.1f, 0.26f),
                 Puck(0.06f, 0.05f, kEspresso, 6).At(0, 0.23f, 0.26f)}
        .Up(1.9f);
}

Shape WallShelf() {
    const auto jar = [](const Color& color) {
        return Lathe({{0.09f, 0, color}, {0.09f, 0.19f, kCream}, {0.07f, 0.25f}, {0, 0.25f}}, 6);
    };
    // Lowering the board by its own thickness puts its top at y = 0, so whatever stands on a shelf
    // needs no height of its own.
    const Shape board = Box({1.5f, 0.06f, 0.3f}, kWood).Up(-0.06f);
    const Shape lower{board, jar(kCoral).At(-0.55f, 0, 0), jar(kButter).At(-0.3f, 0, 0), jar(kCocoa).At(-0.05f, 0, 0),
                      Cylinder(0.08f, 0.13f, kMint, 6).Row(2, {0.24f, 0, 0}).At(0.42f, 0, 0)};
    const Shape upper{board, Cylinder(0.09f, 0.14f, kCoral, 6).At(0.48f, 0, 0),
                      Foliage(0.15f, kLeaf).At(0.48f, 0.23f, 0),
                      Box({0.2f, 0.28f, 0.14f}, kLatte).Row(3, {0.27f, 0, 0}).At(-0.28f, 0, 0),
                      BeanMark(0.06f, kEspresso, kLatte).Row(3, {0.27f, 0, 0}).At(-0.28f, 0.14f, 0.074f)};
    // Half the board's depth of 0.3 brings the backs to the wall.
    return {lower.At(0, 1.3f, 0.15f), upper.At(0, 1.9f, 0.15f)};
}

/// Lines of chalk with prices, centred.
Shape ChalkLines(int count) {
    // The text spans -0.13 to 0.29 and the price -0.3 to -0.2, so the pair is centred to within a
    // hundredth. Seen from the front, +x is on the left, so the price reads last.
    const Shape line{Panel(0.42f, 0.04f, kCream).At(0.08f, 0, 0), Panel(0.1f, 0.05f, kButter).At(-0.25f, 0, 0)};
    return line.Row(count, {0, 0.16f, 0});
}

Shape MenuBoard() {
    const Shape writing{Emblem(kCharcoal, kCream).Scaled(0.36f).At(0.48f, 0, 0), ChalkLines(4).At(-0.34f, 0, 0)};
    return Shape{Pillow({1.9f, 1.05f, 0.08f}, kWood, 0.025f), Panel(1.74f, 0.89f, kCharcoal).At(0, 0, 0.044f),
                 writing.At(0, 0, 0.05f)}
        .At(0, 1.75f, 0.04f);
}

// `subject` is flat artwork around the origin that should fit the ground of 0.66 by 0.76; nothing
// here clips it.
Shape Picture(const Color& ground, const Shape& subject) {
    return Shape{Pillow({0.8f, 0.9f, 0.06f}, kWood, 0.02f), Panel(0.66f, 0.76f, ground).At(0, 0, 0.034f),
                 subject.At(0, 0, 0.04f)}
        .At(0, 1.75f, 0.03f);
}

Shape Landscape() {
    return {Dot(0.1f, kButter).At(0.15f, 0.2f, 0),
            Decal({{-0.33f, -0.38f}, {0.33f, -0.38f}, {-0.1f, 0.1f}, {-0.33f, -0.12f}}, kTeal),
            Decal({{-0.25f, -0.38f}, {0.33f, -0.38f}, {0.33f, -0.16f}, {0.17f, -0.08f}}, kGrass).At(0, 0, 0.004f)};
}

Shape Clock() {
    // Raising a hand before turning it makes it pivot near its lower end: the long one reaches
    // from -0.01 to 0.19.
    const Shape hands{Panel(0.03f, 0.2f, kEspresso).Up(0.09f),
                      Panel(0.035f, 0.15f, kEspresso).Up(0.06f).Turned(0, 0, 120)};
    return Shape{Extrusion(Circle(0.32f, 14), 0.08f, kCoral), Dot(0.26f, kWhite, 14).At(0, 0, 0.044f),
                 hands.At(0, 0, 0.05f)}
        .At(0, 1.95f, 0.04f);
}

Shape Easel() {
    const Shape board{Block({0.66f, 0.95f, 0.05f}, kWood, 0.02f), Panel(0.54f, 0.72f, kCharcoal).At(0, 0.52f, 0.029f),
                      Emblem(kCharcoal, kCream).Scaled(0.2f).At(0, 0.68f, 0.032f),
                      ChalkLines(2).Scaled(0.7f).At(0, 0.36f, 0.034f)};
    // The board leans about its foot before it moves out. Its top goes back by 0.95 * sin(14°),
    // about 0.23, and so nearly meets its twin above the middle.
    return board.Turned(-14, 0, 0).At(0, 0, 0.24f).TwoSided();
}

/// A line of paint through `points`, as read from the front.
Shape Stroke(const std::vector<Vec2>& points) {
    Shape stroke;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A dot at every point rounds the ends and fills the wedge that two bars leave open at a
        // bend. The first point has no bar, as there is none before it.
        stroke += Dot(0.05f, kCream, 6).At({points[i], 0});
        if (i == 0) continue;
        const Vec2 along = points[i] - points[i - 1];
        stroke += Panel(glm::length(along), 0.09f, kCream)
                      .Turned(0, 0, glm::degrees(std::atan2(along.y, along.x)))
                      .At({points[i] - along / 2.0f, 0});
    }
    // The points are written with x to the right, but +x is on the left from the front, hence the
    // mirroring. Letters in CafeSign therefore follow one another towards -x.
    return stroke.Scaled(-1, 1, 1);
}

Shape CafeSign() {
    const Shape stem{Stroke({{0, 0}, {0, 0.44f}, {0.25f, 0.44f}}), Stroke({{0, 0.22f}, {0.19f, 0.22f}})};
    const Shape word{
        Stroke({{0.3f, 0.39f},
                {0.17f, 0.45f},
                {0.04f, 0.38f},
                {0, 0.22f},
                {0.04f, 0.06f},
                {0.17f, -0.01f},
                {0.3f, 0.05f}}),
        Shape{Stroke({{0, 0}, {0.17f, 0.44f}, {0.34f, 0}}), Stroke({{0.07f, 0.12f}, {0.27f, 0.12f}})}.At(-0.45f, 0, 0),
        stem.At(-0.97f, 0, 0),
        Shape{stem, Stroke({{0, 0}, {0.25f, 0}}), Stroke({{0.1f, 0.56f}, {0.19f, 0.61f}})}.At(-1.38f, 0, 0)};
    const Shape face{Panel(2.6f, 0.8f, kTeal).At(0, 0.5f, 0.004f), word.At(0.47f, 0.22f, 0.012f),
                     Emblem(kCream, kEspresso).Scaled(0.32f).At(0.93f, 0.5f, 0.012f)};
    const Shape sign = face.At(0, 0, 0.08f);
    // The back is turned rather than mirrored, so its word still reads the right way round.
    return {Block({2.8f, 1, 0.16f}, kWood), sign, sign.Turned(0, 180, 0)};
}

Shape Parasol(const Color& color) {
    Shape canopy;
    const std::vector<Vec2> rim = Circle(1.1f, 10);
    // The modulo joins the last edge to the first. With an even number of edges the two colours
    // also alternate across that seam.
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec3 a(rim[i].x, 1.95f, rim[i].y), b(rim[(i + 1) % rim.size()].x, 1.95f, rim[(i + 1) % rim.size()].y);
        const Vec3 out = Flat(a + b), hem(0, -0.13f, 0);
        canopy.AddFace({{a}, {b}, {{0, 2.4f, 0}}}, i % 2 ? kCream : color);
        canopy.AddFace({{a, out}, {b, out}, {b + hem, out}, {a + hem, out}}, i % 2 ? kCream : color);
    }
    return {canopy.Faceted(),
            Lathe({{0.26f, 0, kStone}, {0.22f, 0.1f}, {0.035f, 0.12f, kWood}, {0.035f, 2.45f}, {0, 2.52f}}, 6)};
}

const Recipe kDecor([](const Output& output) {
    WriteModels(output, "decor",
                {{"fern", Fern()},
                 {"potted_tree", PottedTree()},
                 {"cactus", Cactus()},
                 {"planter", Planter()},
                 {"floor_lamp", FloorLamp()},
                 {"wall_lamp", WallLamp()},
                 {"wall_shelf", WallShelf()},
                 {"menu_board", MenuBoard()},
                 {"picture_hills", Picture(kSky, Landscape())},
                 {"picture_cup", Picture(kCream, Emblem(kButter, kEspresso).Scaled(0.29f))},
                 {"clock", Clock()},
                 {"easel", Easel()},
                 {"cafe_sign", CafeSign()},
                 {"awning", Awning(2, 0.9f, kCoral).Up(2.5f)},
                 {"parasol", Parasol(kCoral)},
                 {"parasol_teal", Parasol(kTeal)}});
});

}  // namespace
}  // namespace Bake
