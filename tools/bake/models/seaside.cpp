#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

/// What stands on the beach reaches this far below its origin, down into the sand.
constexpr float kFooting = 0.12f;

/// Upright stripes of two colours round a box, a little proud of its faces.
Shape Striped(const Vec3& size, const Color& color, const Color& other, int stripes) {
    const auto side = [&](float width, float depth) {
        const float pitch = width / stripes;
        Shape face;
        for (int i = 0; i < stripes; ++i)
            face += Panel(pitch, size.y, i % 2 ? other : color).At((i + 0.5f) * pitch - width / 2, size.y / 2, 0);
        return face.At(0, 0, depth / 2 + 0.004f).TwoSided();
    };
    return {side(size.x, size.z), side(size.z, size.x).Turned(0, 90, 0)};
}

/// A pitched roof whose ridge runs along z.
Shape Roof(float width, float depth, float rise, const Color& color) {
    const float half = width / 2;
    return Extrusion({{-half, 0}, {half, 0}, {0, rise}}, depth, color);
}

/// A striped hut for changing and for deckchairs, with its door in front.
Shape BeachHut(const Color& color) {
    const Vec3 body(1.7f, 1.9f, 1.7f);
    return {Box({body.x, body.y + kFooting, body.z}, kCream).Up(-kFooting),
            Striped(body, color, kCream, 7),
            Slab({0.7f, 1.45f, 0.05f}, Darker(color, 0.2f), 0.01f).At(0, 0, body.z / 2),
            Dot(0.09f, kButter).At(0.22f, 0.75f, body.z / 2 + 0.05f),
            Roof(2.05f, 2.05f, 0.7f, Darker(color, 0.1f)).Up(body.y),
            Slab({1.9f, 0.08f, 0.5f}, kWood).At(0, 0, body.z / 2 + 0.25f)};
}

/// A lookout on four legs, with a ladder to its front and a flag.
Shape LifeguardTower() {
    Shape tower{Slab({1.6f, 0.1f, 1.6f}, kWood).Up(1.6f),
                Box({1.3f, 0.9f, 1.3f}, kCream).Up(1.7f),
                Striped({1.3f, 0.35f, 1.3f}, kCherry, kCream, 5).Up(2.15f),
                Window(0.8f, 0.4f, kCream).At(0, 2.05f, 0.66f),
                Extrusion({{-1, 0}, {1, 0}, {0.8f, 0.2f}, {-0.8f, 0.2f}}, 2, kCherry).Up(2.6f),
                Rod({0.6f, 2.6f, -0.6f}, {0.6f, 3.6f, -0.6f}, 0.03f, kSteel),
                Extrusion({{0, 0}, {0.55f, -0.15f}, {0, -0.3f}}, 0.03f, kButter).At(0.6f, 3.6f, -0.6f)};
    for (const Vec2& corner : {Vec2(-0.7f, -0.7f), Vec2(0.7f, -0.7f), Vec2(-0.7f, 0.7f), Vec2(0.7f, 0.7f)})
        tower += Rod({corner.x, -kFooting, corner.y}, {corner.x * 0.85f, 1.6f, corner.y * 0.85f}, 0.07f, kWood);
    const Shape rail = Rod({0, -kFooting, 1.7f}, {0, 1.65f, 0.8f}, 0.035f, kWood);
    tower += Shape{rail.At(-0.3f, 0, 0), rail.At(0.3f, 0, 0)};
    for (int rung = 1; rung < 6; ++rung) {
        const float t = rung / 6.0f;
        tower += Rod({-0.3f, t * 1.65f, 1.7f - t * 0.9f}, {0.3f, t * 1.65f, 1.7f - t * 0.9f}, 0.025f, kLatte);
    }
    return tower;
}

/// A little boat drawn up on the sand, with its oars across it.
Shape Rowboat() {
    const Shape hull = Lathe({{0.18f, -0.08f, kTeal},
                              {0.42f, 0.12f},
                              {0.5f, 0.38f, kCream},
                              {0.5f, 0.42f},
                              {0.44f, 0.42f, Lighter(kWood, 0.2f)},
                              {0.36f, 0.16f},
                              {0, 0.14f}},
                             10)
                           .Scaled(2.4f, 1, 1);
    const Shape oar{Rod({-0.9f, 0.3f, 0}, {0.8f, 0.42f, 0}, 0.025f, kWood),
                    Slab({0.4f, 0.02f, 0.14f}, kWood, 0.005f).At(-1, 0.28f, 0)};
    return {hull, Slab({0.16f, 0.05f, 0.82f}, kWood, 0.01f).Row(2, {0.7f, 0, 0}).Up(0.3f), oar.At(0, 0, -0.18f),
            oar.Scaled(-1, 1, 1).At(0, 0, 0.18f)};
}

/// A folding chair of striped cloth on a wooden frame, which faces +z.
Shape Deckchair(const Color& color) {
    Shape sling;
    for (int i = 0; i < 3; ++i) sling += Panel(0.17f, 1.05f, i % 2 ? kCream : color).At(-0.17f + i * 0.17f, 0, 0);
    const Shape side{Rod({0, 0, -0.35f}, {0, 0.85f, -0.55f}, 0.022f, kWood),
                     Rod({0, 0, 0.45f}, {0, 0.42f, -0.1f}, 0.022f, kWood),
                     Rod({0, 0.32f, 0.3f}, {0, 0.36f, -0.2f}, 0.022f, kWood)};
    return {side.At(0.28f, 0, 0), side.At(-0.28f, 0, 0),
            Shape{sling, sling.Scaled(1, 1, -1).At(0, 0, -0.005f)}.Turned(-62, 0, 0).At(0, 0.46f, -0.1f)};
}

/// A towel spread on the sand, and a ball beside it.
Shape Towel(const Color& color) {
    Shape towel;
    for (int i = 0; i < 5; ++i) towel += Patch(0.9f, 0.34f, i % 2 ? kCream : color).At(0, 0, (i - 2) * 0.34f);
    return {towel.Up(-0.085f), Ball(0.16f, kButter, 8, 4).At(0.75f, 0.06f, 0.6f),
            Ball(0.162f, kCherry, 8, 4).Scaled(0.35f, 1, 1).At(0.75f, 0.06f, 0.6f)};
}

/// A heap of a few grey stones.
Shape Rocks() {
    const Shape rock = Ball(0.5f, Lerp(kStone, kCharcoal, 0.35f), 6, 3).Faceted();
    return {rock.Scaled(1.3f, 0.7f, 1).Up(-0.1f), rock.Scaled(0.8f, 0.55f, 0.7f).At(0.85f, -0.12f, 0.35f),
            Ball(0.3f, Lerp(kStone, kCharcoal, 0.2f), 6, 3).Faceted().At(-0.6f, -0.12f, 0.5f)};
}

/// A float that marks the bathing water, standing in the sea.
Shape Buoy() {
    return Lathe({{0.3f, -0.45f, kCherry},
                  {0.34f, -0.25f},
                  {0.3f, -0.05f, kCream},
                  {0.22f, 0.15f, kCherry},
                  {0.05f, 0.3f},
                  {0, 0.32f}},
                 8);
}

/// A life ring on a wall, hanging at its height.
Shape Lifebuoy() {
    Shape ring = Torus(0.24f, 0.075f, kCherry, 10, 4);
    for (int band = 0; band < 4; ++band)
        ring += Pillow({0.1f, 0.17f, 0.17f}, kCream, 0.03f).At(0.24f, 0, 0).Turned(0, band * 90 + 45, 0);
    return {ring.Tipped().At(0, 1.45f, 0.09f), Rod({-0.2f, 1.8f, 0.02f}, {0.2f, 1.8f, 0.02f}, 0.015f, kWood)};
}

/// A board stood on its tail against a wall behind it.
Shape Surfboard(const Color& color) {
    std::vector<Vec2> outline;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, y = 0.05f + t * 1.75f;
        outline.emplace_back(0.24f * std::sin(std::numbers::pi_v<float> * (0.12f + t * 0.88f)), y);
    }
    std::vector<Vec2> board = outline;
    for (auto it = outline.rbegin() + 1; it != outline.rend(); ++it) board.emplace_back(-it->x, it->y);
    return Shape{Extrusion(board, 0.06f, kCream), Panel(0.07f, 1.5f, color).At(0, 0.85f, 0.034f)}.Turned(-10, 0, 0).At(
        0, 0, 0.2f);
}

const Recipe kSeaside([](const Output& output) {
    WriteModels(output, "seaside",
                {{"beach_hut", BeachHut(kCoral)},
                 {"beach_hut_teal", BeachHut(kTeal)},
                 {"lifeguard_tower", LifeguardTower()},
                 {"rowboat", Rowboat()},
                 {"deckchair", Deckchair(kCoral)},
                 {"deckchair_teal", Deckchair(kTeal)},
                 {"towel", Towel(kSky)},
                 {"towel_coral", Towel(kCoral)},
                 {"rocks", Rocks()},
                 {"buoy", Buoy()},
                 {"lifebuoy", Lifebuoy()},
                 {"surfboard", Surfboard(kCoral)},
                 {"surfboard_teal", Surfboard(kTeal)}});
});

}  // namespace
}  // namespace Bake
