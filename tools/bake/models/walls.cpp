/*
 * Models wall pieces in set lengths, with pillars and a door to go between them, and writes them
 * as one set named "walls". Lengths run along x, centred on the origin, and details repeat at
 * steps that carry on across a join. Tall and low walls share the panelling and the rail, and
 * windows are laid on both faces of a tall wall without cutting it.
 */
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

constexpr float kTall = 2.6f;
constexpr float kLow = 0.55f;
constexpr float kThickness = 0.24f;
constexpr float kWainscot = 0.85f;

constexpr Color kPlaster = kCream;
constexpr Color kPanels = kTeal;
constexpr Color kTrim = kWood;

/// A rail with bevelled long edges and square ends, so that lengths join without a notch.
Shape Rail(float length, float width, float height, const Color& color) {
    // The width must exceed 0.06 and the height 0.03, or the bevels would cross.
    const float x = width / 2, bevel = 0.03f;
    return Extrusion(
               {{-x, 0}, {x, 0}, {x, height - bevel}, {x - bevel, height}, {bevel - x, height}, {-x, height - bevel}},
               length, color)
        .Turned(0, 90, 0);
}

Shape Panelling(float length, float height, const Color& color) {
    // The height must exceed 0.24 to leave a panel. Two panels per metre start 0.25 m from either
    // end, so the 0.5 m rhythm continues into the next piece.
    const Shape panel =
        Panel(0.36f, height - 0.24f, Lighter(color, 0.16f)).At(0, height / 2 + 0.02f, kThickness / 2 + 0.025f);
    return {Box({length, height, kThickness + 0.04f}, color),
            panel.Row(RoundToInt(length * 2), {0.5f, 0, 0}).TwoSided()};
}

Shape TallWall(float length) {
    // The plaster runs from 0.85 to 2.5 and the rail starts at 2.48, so the overlap of 2 cm hides
    // the joint.
    return {Panelling(length, kWainscot, kPanels), Box({length, 0.07f, kThickness + 0.1f}, kTrim).Up(kWainscot),
            Box({length, kTall - kWainscot - 0.1f, kThickness}, kPlaster).Up(kWainscot),
            Rail(length, kThickness + 0.1f, 0.12f, kTrim).Up(kTall - 0.12f)};
}

Shape WindowWall(float length) {
    const Shape curtain =
        Decal({{0.3f, 0.58f}, {0.74f, 0.58f}, {0.74f, -0.45f}, {0.6f, -0.45f}, {0.62f, -0.05f}}, kCoral)
            .At(0, 0, 0.032f);
    const Shape window{Window(1.2f, 1, kWhite), Box({1.5f, 0.06f, 0.12f}, kWhite).At(0, -0.62f, 0.06f),
                       curtain.Paired(), Box({1.6f, 0.05f, 0.06f}, kTrim).At(0, 0.57f, 0.03f)};
    return {TallWall(length), window.At(0, 1.72f, kThickness / 2).TwoSided().Row(RoundToInt(length / 2), {2, 0, 0})};
}

Shape LowWall(float length) {
    return {Panelling(length, kLow - 0.1f, kPanels), Rail(length, kThickness + 0.1f, 0.1f, kTrim).Up(kLow - 0.1f)};
}

/// It covers the corner where walls meet.
Shape Pillar(float height) {
    return {Block({0.42f, height, 0.42f}, kPlaster, 0.04f), Slab({0.48f, 0.2f, 0.48f}, kPanels),
            Block({0.52f, 0.12f, 0.52f}, kTrim, 0.04f).Up(height)};
}

/// It fills a gap of 2 m in a wall.
Shape DoorFrame() {
    // The posts fill 0.8 to 1 m on both sides, which leaves 1.6 m clear: room for two leaves of
    // 0.79 m.
    return {Block({0.2f, 2, 0.36f}, kTrim, 0.03f).At(0.9f, 0, 0).Paired(),
            Block({2.1f, 0.2f, 0.4f}, kTrim, 0.04f).Up(1.95f), Patch(1.6f, 0.36f, kLatte).Up(0.006f)};
}

/// Its hinge is the origin, and it reaches along +x.
Shape DoorLeaf() {
    const Shape face{Window(0.46f, 0.9f, kCream).Up(1.25f),
                     Panel(0.56f, 0.4f, Lighter(kPanels, 0.16f)).At(0, 0.36f, 0.005f),
                     Box({0.04f, 0.24f, 0.08f}, kButter).At(0.33f, 0.72f, 0.02f)};
    return Shape{Box({0.79f, 1.92f, 0.07f}, kPanels).Up(0.02f), face.At(0, 0, 0.035f).TwoSided()}.At(0.4f, 0, 0);
}

const Recipe kWalls([](const Output& output) {
    const auto write = [&](const std::string& name, const Shape& shape) {
        WriteModels(output, "walls", {{name, shape}});
    };
    for (const int length : {1, 2, 4}) {
        write(fmt::format("tall_{}", length), TallWall(length));
        write(fmt::format("low_{}", length), LowWall(length));
        // A window's curtain rail is 1.6 m wide, too wide for a wall of 1 m.
        if (length > 1) write(fmt::format("window_{}", length), WindowWall(length));
    }
    write("pillar_tall", Pillar(kTall));
    // The extra 5 cm lifts the cap above the low wall's rail.
    write("pillar_low", Pillar(kLow + 0.05f));
    write("door_frame", DoorFrame());
    write("door_leaf", DoorLeaf());
});

}  // namespace
}  // namespace Bake
