/*
 * Builds three sets of a table and a chair and writes them as furniture, with the same number for
 * both pieces of a set. Tops and seats are placed from two shared heights, and supports run a
 * little way into what they carry, so that no gap opens between them.
 */
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

// Parts under a surface subtract their thickness from these heights, so a thicker top grows
// downwards and what stands on it stays put.
constexpr float kTableTop = 0.62f;
constexpr float kSeat = 0.36f;

/// Four legs that lean out a little.
Shape Legs(float spread, float height, float radius, const Color& color) {
    // The foot is 0.03 further out than the top in both x and z, so the ring of four leans along
    // the diagonals.
    return Rod({spread + 0.03f, 0, spread + 0.03f}, {spread, height, spread}, radius, color).Ring(4);
}

/// It stands at the side of a table, clear of what is served.
Shape Posy(const Color& vase, const Color& flower) {
    return Shape{Lathe({{0.05f, 0, vase}, {0.06f, 0.05f}, {0.025f, 0.13f, kLeaf}, {0.04f, 0.19f}}, 5),
                 Blossom(flower).Up(0.19f)}
        .At(0.37f, kTableTop, 0);
}

Shape WoodenTable() {
    // The slab spans 0.52 to 0.62 and the legs end inside it at 0.54.
    return {Legs(0.36f, 0.54f, 0.06f, kCocoa), Block({1, 0.1f, 1}, kWood, 0.035f).Up(kTableTop - 0.1f),
            Patch(0.62f, 0.62f, kCream).Turned(0, 45, 0).Up(kTableTop + 0.004f), Posy(kTeal, kCoral)};
}

Shape WoodenChair() {
    return {Legs(0.16f, 0.3f, 0.04f, kCocoa), Block({0.46f, 0.08f, 0.44f}, kLatte, 0.025f).Up(kSeat - 0.08f),
            Rod({0.17f, 0.3f, -0.2f}, {0.17f, 0.6f, -0.24f}, 0.035f, kCocoa).Paired(),
            Block({0.48f, 0.2f, 0.08f}, kWood, 0.03f).At(0, 0.54f, -0.24f)};
}

Shape BistroTable() {
    return {
        Lathe({{0.3f, 0, kTeal}, {0.06f, 0.09f}, {0.05f, 0.55f}}),
        Lathe({{0.55f, 0.53f, kMint}, {0.55f, 0.59f}, {0.52f, kTableTop}, {0.44f, kTableTop, kWhite}, {0, kTableTop}},
              16),
        Posy(kCoral, kButter)};
}

Shape BistroChair() {
    const Shape back = Extrusion(
        {{-0.14f, 0}, {0.14f, 0}, {0.24f, 0.26f}, {0.19f, 0.39f}, {0, 0.45f}, {-0.19f, 0.39f}, {-0.24f, 0.26f}}, 0.06f,
        kTeal);
    // Back and heart are joined at the origin and leaned together, so the heart stays 0.004 before
    // the backrest.
    return {
        Legs(0.14f, 0.3f, 0.03f, kCream), Puck(0.26f, 0.09f, kMint, 9).Up(kSeat - 0.09f),
        Shape{back, Decal(Heart(0.08f), kCream).At(0, 0.28f, 0.034f).TwoSided()}.Turned(-7, 0, 0).At(0, 0.32f, -0.22f)};
}

Shape LoungeTable() {
    // The white top begins at 0.58, inside the yellow slab that ends at 0.6, and is 0.05 narrower
    // on each side, which leaves a yellow border.
    return {Lathe({{0.36f, 0, kButter}, {0.14f, 0.1f, kEspresso}, {0.12f, 0.53f}}),
            Block({1.06f, 0.09f, 1.06f}, kButter, 0.04f).Up(kTableTop - 0.11f),
            Block({0.96f, 0.04f, 0.96f}, kWhite, 0.02f).Up(kTableTop - 0.04f),
            Patch(0.4f, 0.28f, Lighter(kCoral)).At(0, kTableTop + 0.004f, 0.28f).TwoSided(),
            Lathe({{0.06f, 0, kButter},
                   {0.015f, 0.03f},
                   {0.015f, 0.14f},
                   {0.1f, 0.14f, kCream},
                   {0.055f, 0.27f, kButter},
                   {0, 0.27f}},
                  6)
                .At(0.37f, kTableTop, 0)};
}

Shape Armchair() {
    // The cushion's height leaves out the plinth of 0.07 below it, so that its top comes to kSeat.
    return {Box({0.44f, 0.07f, 0.44f}, kEspresso), Slab({0.48f, kSeat - 0.07f, 0.5f}, kCoral, 0.05f).Up(0.07f),
            Block({0.66f, 0.74f, 0.16f}, kCherry, 0.07f).At(0, 0.07f, -0.26f),
            Block({0.13f, 0.43f, 0.46f}, kCherry, 0.055f).At(0.29f, 0.07f, -0.01f).Paired()};
}

const Recipe kFurniture([](const Output& output) {
    WriteModels(output, "furniture",
                {{"table_0", WoodenTable()},
                 {"chair_0", WoodenChair()},
                 {"table_1", BistroTable()},
                 {"chair_1", BistroChair()},
                 {"table_2", LoungeTable()},
                 {"chair_2", Armchair()}});
});

}  // namespace
}  // namespace Bake
