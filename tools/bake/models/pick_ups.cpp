#include "tools/bake/models/parts.h"

// The pick-ups that float over the café floor, one for each kind of reward. Each is about half a metre across and
// stands on its origin, so that it bobs round its middle.

namespace Bake {
namespace {

/// Bundles of bills in greys, which the map's money colours, under a paper band.
Model MoneyBundle() {
    const Shape bundle{Slab({0.5f, 0.11f, 0.28f}, Color::Hex(0xB8B8B8), 0.02f), Patch(0.44f, 0.22f, kWhite).Up(0.112f),
                       Dot(0.06f, Color::Hex(0x9A9A9A), 8).Laid().Up(0.114f),
                       Box({0.09f, 0.118f, 0.29f}, Color::Hex(0xF4F4F4))};
    return Model(Shape{bundle.Turned(0, 15, 0).At(-0.06f, 0, 0.05f), bundle.Turned(0, -20, 0).At(0.07f, 0, -0.06f),
                       bundle.Turned(0, 5, 0).Up(0.115f), bundle.Turned(0, 70, 0).Up(0.23f)})
        .Tint(Color::Hex(0x7BE36F));
}

/// A bright parcel with a ribbon round it.
Shape Parcel(const Vec3& size, const Color& color) {
    return {Block(size, color, 0.03f), Box({0.06f, size.y + 0.006f, size.z + 0.012f}, kWhite),
            Box({size.x + 0.012f, size.y + 0.006f, 0.06f}, kWhite)};
}

/// A tower of parcels with a plus on its front: more to carry.
Shape CapacityBoost() {
    const std::vector<Vec2> plus{{-0.04f, 0.12f},  {0.04f, 0.12f},   {0.04f, 0.04f},  {0.12f, 0.04f},
                                 {0.12f, -0.04f},  {0.04f, -0.04f},  {0.04f, -0.12f}, {-0.04f, -0.12f},
                                 {-0.04f, -0.04f}, {-0.12f, -0.04f}, {-0.12f, 0.04f}, {-0.04f, 0.04f}};
    const Shape badge{Extrusion(Circle(0.17f, 14), 0.05f, kTeal), Extrusion(plus, 0.07f, kWhite)};
    return {Parcel({0.46f, 0.2f, 0.4f}, kCoral), Parcel({0.38f, 0.18f, 0.34f}, kButter).Turned(0, 12, 0).Up(0.2f),
            Parcel({0.3f, 0.16f, 0.28f}, kSky).Turned(0, -8, 0).Up(0.38f), badge.At(0, 0.3f, 0.23f),
            badge.Turned(0, 180, 0).At(0, 0.3f, -0.23f)};
}

/// A winged running shoe with a bolt of lightning: quicker feet.
Shape SpeedBoost() {
    const std::vector<Vec2> wing{{0, 0},         {0.24f, 0.1f},  {0.3f, 0.2f},   {0.2f, 0.17f},
                                 {0.26f, 0.27f}, {0.14f, 0.22f}, {0.16f, 0.31f}, {0.04f, 0.2f}};
    const std::vector<Vec2> bolt{{0.02f, 0.2f},   {-0.1f, -0.02f}, {-0.01f, -0.02f},
                                 {-0.05f, -0.2f}, {0.1f, 0.04f},   {0.01f, 0.04f}};
    const Shape shoe{
        Slab({0.26f, 0.06f, 0.5f}, kWhite, 0.02f), Pillow({0.24f, 0.16f, 0.44f}, kCoral, 0.06f).At(0, 0.12f, -0.02f),
        Pillow({0.2f, 0.16f, 0.2f}, kCoral, 0.06f).At(0, 0.24f, -0.12f),
        Box({0.25f, 0.03f, 0.1f}, kWhite).At(0, 0.17f, 0.1f), Ball(0.05f, kButter, 6, 3).At(0, 0.33f, -0.12f)};
    return Shape{shoe, Extrusion(wing, 0.03f, kSky).Turned(0, 90, 0).At(0.13f, 0.2f, -0.14f),
                 Extrusion(wing, 0.03f, kSky).Turned(0, -90, 0).At(-0.13f, 0.2f, -0.14f),
                 Extrusion(bolt, 0.05f, kButter).Scaled(1.2f).At(0, 0.42f, 0.14f)}
        .Scaled(1.3f);
}

Shape ChefHat() {
    const Shape puff = Ball(0.12f, kWhite, 8, 4);
    return {Cylinder(0.17f, 0.14f, Color::Hex(0xE8E2D8), 12),
            puff.At(0, 0.24f, 0),
            puff.At(0.1f, 0.2f, 0.06f),
            puff.At(-0.1f, 0.2f, 0.06f),
            puff.At(0, 0.2f, -0.1f),
            Torus(0.17f, 0.02f, kButter, 12, 4).Up(0.05f)};
}

Shape Leaflet() {
    const Shape page{Box({0.18f, 0.46f, 0.015f}, kCream), Dot(0.04f, kCoral, 8).At(0, 0.34f, 0.01f),
                     Panel(0.12f, 0.025f, kTeal).Row(4, {0, -0.06f, 0}).At(0, 0.24f, 0.01f).TwoSided()};
    return {page.Turned(0, 20, 0).At(-0.15f, 0, 0), page.Turned(0, -20, 0).At(0.15f, 0, 0), page};
}

/// A cut stone: a sloping crown round a small table, so that from above it reads as a gem and not as a disc.
Shape Gem() {
    const Color light = Color::Hex(0xC9ADF5);
    return Lathe({{0, 0, Color::Hex(0x7650BA)},
                  {0.27f, 0.22f, kPlum},
                  {0.27f, 0.26f},
                  {0.14f, 0.38f, light},
                  {0.14f, 0.38f, Lighter(light, 0.4f)},
                  {0, 0.38f}},
                 8)
        .Faceted();
}

const Recipe kPickUps([](const Output& output) {
    WriteModels(output, "pick_ups",
                {{"money", MoneyBundle()},
                 {"capacity", CapacityBoost()},
                 {"speed", SpeedBoost()},
                 {"chef", ChefHat()},
                 {"leaflet", Leaflet()},
                 {"gem", Gem()}});
});

}  // namespace
}  // namespace Bake
