#include <fmt/format.h>

#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

// Floors lie at 0, and the outdoors in layers just below, so that each can be laid over the one before.
constexpr float kGrassLevel = -0.12f;
constexpr float kRoadLevel = -0.09f;
constexpr float kPavementLevel = -0.02f;
constexpr float kSandLevel = -0.1f;
constexpr float kSeaLevel = -0.3f;

constexpr Color kSand = Lerp(kLatte, kCream, 0.45f);
constexpr Color kSea = Lerp(kSky, kDenim, 0.55f);

/// A square floor of `columns` by `rows` tiles, coloured by their place.
Shape Tiles(float size, int columns, int rows, const std::function<Color(int, int)>& paint) {
    const Vec2 tile(size / columns, size / rows);
    Shape floor;
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z)
            floor += Patch(tile.x, tile.y, paint(x, z))
                         .At((x + 0.5f) * tile.x - size / 2, 0, (z + 0.5f) * tile.y - size / 2);
    }
    return floor;
}

Shape Checker(float size, float tile, const Color& even, const Color& odd) {
    const int count = RoundToInt(size / tile);
    return Tiles(size, count, count, [&](int x, int z) { return (x + z) % 2 ? odd : even; });
}

/// Boards of 2 m along x, with staggered joints.
Shape Planks(float size, const Color& light, const Color& dark) {
    constexpr std::array kShades{0.0f, 0.7f, 0.25f, 1.0f, 0.45f};
    const int metres = RoundToInt(size);
    return Tiles(size, metres, metres * 3, [&](int x, int z) {
        const int board = (x + z % 2) % metres / 2;
        return Lerp(light, dark, kShades[(z + board * 2) % kShades.size()]);
    });
}

Shape Deck(float size) {
    const Color board = Lerp(kWood, kLatte, 0.35f);
    const int pairs = RoundToInt(size * 1.5f);
    const float pitch = size / pairs / 2;
    const Shape pair{Patch(pitch - 0.03f, size, board).At(-pitch / 2, 0, 0),
                     Patch(pitch - 0.03f, size, Lighter(board, 0.1f)).At(pitch / 2, 0, 0)};
    return {Patch(size, size, kCocoa).Up(-0.01f), pair.Row(pairs, {2 * pitch, 0, 0})};
}

/// Whitewashed tiles, each with a blue diamond in its middle, as by the sea.
Shape ShoreTiles(float size) {
    const int count = RoundToInt(size);
    const Shape diamond{Patch(0.5f, 0.5f, kSky), Patch(0.22f, 0.22f, kDenim).Up(0.002f)};
    Shape floor = Checker(size, 1, Lighter(kIce, 0.55f), Lighter(kSky, 0.62f));
    for (int x = 0; x < count; ++x) {
        for (int z = 0; z < count; ++z) floor += diamond.At(x + 0.5f - size / 2, 0.003f, z + 0.5f - size / 2);
    }
    return floor;
}

Shape Pavement(float size) {
    const int count = RoundToInt(size);
    return {Patch(size, size, Darker(kStone, 0.16f)).Up(kPavementLevel - 0.01f),
            Patch(0.95f, 0.95f, kStone).Row(count, kRight).Row(count, kForward).Up(kPavementLevel)};
}

Shape Lawn() {
    return Tiles(8, 1, 4, [](int, int z) { return z % 2 ? kGrass : Lerp(kGrass, kLeaf, 0.13f); }).Up(kGrassLevel);
}

/// A beach of 8 m square, in drifts of two shades along x, so that it may be stretched that way.
Shape Sand() {
    return Tiles(8, 1, 4, [](int, int z) { return z % 2 ? kSand : Lerp(kSand, kLatte, 0.3f); }).Up(kSandLevel);
}

/// Open water of 8 m square: bands that grow paler towards the beach, which lies to its +z, under lines of swell.
Shape Sea() {
    Shape sea = Tiles(8, 1, 4, [](int, int z) { return Lerp(Darker(kSea, 0.25f), Lighter(kSea, 0.15f), z / 3.0f); });
    // Crests in a loose pattern, so that a stretched sea does not show stripes in step.
    constexpr std::array<Vec3, 7> kCrests{{{-2.6f, 0, 3.1f},
                                           {1.9f, 0, 2.2f},
                                           {-0.4f, 0, 0.6f},
                                           {2.8f, 0, -0.9f},
                                           {-2.2f, 0, -1.8f},
                                           {0.9f, 0, -2.9f},
                                           {-3.1f, 0, 1.3f}}};
    for (const Vec3& crest : kCrests)
        sea += Dot(0.5f, Lighter(kSea, 0.3f + crest.z * 0.06f), 8).Laid().Scaled(1.6f, 1, 0.08f).At(crest).Up(0.005f);
    return sea.Up(kSeaLevel);
}

/// Where the sea meets the beach, which lies to its +z: wet sand, a ribbon of foam, and clear shallows over sand.
Shape Shore() {
    const Color shallows = Lerp(kSea, kMint, 0.45f);
    Shape foam{Patch(8, 0.22f, kWhite).At(0, 0, 0.05f)};
    for (int scallop = 0; scallop < 8; ++scallop)
        foam += Dot(0.5f, kWhite, 8).Laid().Scaled(0.55f, 1, 0.3f).At(scallop - 3.5f, 0, -0.02f);
    return {Patch(8, 1.2f, Darker(kSand, 0.22f)).At(0, 0, 0.6f).Up(kSandLevel + 0.005f), foam.Up(kSandLevel + 0.012f),
            Patch(8, 1.5f, Lighter(shallows, 0.25f)).At(0, 0, -0.75f).Up(kSandLevel + 0.005f),
            Patch(8, 1.5f, shallows).At(0, 0, -2.25f).Up(kSandLevel + 0.003f)};
}

Shape Asphalt(float length, float width) {
    return Patch(length, width, kRoad).Up(kRoadLevel);
}

Shape Marking(float length, float width, const Color& color = kCream) {
    return Patch(length, width, color).Up(kRoadLevel + 0.01f);
}

Shape Road() {
    return {Asphalt(4, 6), Marking(1.1f, 0.14f).Row(2, {2, 0, 0}), Marking(4, 0.1f, kButter).At(0, 0, 2.7f).TwoSided()};
}

Shape Lane() {
    const Shape arrow =
        Decal({{-0.7f, -0.1f}, {0.1f, -0.1f}, {0.1f, -0.36f}, {0.75f, 0}, {0.1f, 0.36f}, {0.1f, 0.1f}, {-0.7f, 0.1f}},
              kCream);
    return {Asphalt(4, 3), arrow.Laid().Up(kRoadLevel + 0.01f), Marking(4, 0.1f, kButter).At(0, 0, 1.3f).TwoSided()};
}

Shape Kerb() {
    return Slab({0.99f, 0.14f, 0.24f}, Lighter(kStone, 0.45f)).Row(4, kRight).Up(kGrassLevel);
}

Shape RoundRug() {
    return Lathe({{1.3f, 0, kCoral}, {1.12f, 0, kCream}, {1.02f, 0, Lighter(kCoral, 0.25f)}, {0, 0}}, 16).Up(0.008f);
}

Shape Rug() {
    return {Patch(3, 2, kTeal).Up(0.004f), Patch(2.76f, 1.76f, kMint).Up(0.008f),
            Patch(0.5f, 0.5f, kCream).Turned(0, 45, 0).Row(3, {0.85f, 0, 0}).Up(0.012f)};
}

Shape Doormat() {
    return {Patch(1.5f, 0.9f, kCherry).Up(0.006f), Patch(1.34f, 0.74f, kCoral).Up(0.01f),
            Decal(Heart(0.24f), kCream).Laid().Up(0.014f)};
}

const Recipe kGround([](const Output& output) {
    for (const int size : {2, 4}) {
        const auto sized = [&](const char* name) { return fmt::format("{}_{}", name, size); };
        WriteModels(output, "ground",
                    {{sized("checker"), Checker(size, 1, kCream, Lerp(kCream, kLatte, 0.6f))},
                     {sized("planks"), Planks(size, Lighter(kLatte, 0.12f), Lerp(kLatte, kWood, 0.25f))},
                     {sized("kitchen"), Checker(size, 0.5f, Lighter(kMint, 0.8f), Lighter(kMint, 0.4f))},
                     {sized("washroom"), Checker(size, 0.5f, Lighter(kSky, 0.8f), Lighter(kSky, 0.35f))},
                     {sized("deck"), Deck(size)},
                     {sized("pavement"), Pavement(size)},
                     {sized("shore_tiles"), ShoreTiles(size)},
                     {sized("boardwalk"), Planks(size, Lighter(kStone, 0.35f), Lerp(kStone, kLatte, 0.5f))}});
    }
    WriteModels(output, "ground",
                {{"grass", Lawn()},
                 {"sand", Sand()},
                 {"sea", Sea()},
                 {"shore", Shore()},
                 {"road", Road()},
                 {"crossing", Shape{Asphalt(4, 6), Marking(2.6f, 0.45f).Row(6, {0, 0, 0.92f})}},
                 {"asphalt", Asphalt(2, 2)},
                 {"lane", Lane()},
                 {"kerb", Kerb()},
                 {"rug", Rug()},
                 {"rug_round", RoundRug()},
                 {"doormat", Doormat()}});
});

}  // namespace
}  // namespace Bake
