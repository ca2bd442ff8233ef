/*
 * Makes the pieces that several models share, each in its own local space and mostly in colours
 * from the caller. Flat details lie a few thousandths in front of the surface behind them, since
 * faces in one plane would flicker.
 */
#include "tools/bake/models/parts.h"

namespace Bake {

Shape Cabinet(float width, float depth, const Color& color, const Color& top) {
    // There is about one door for each 0.6 of width, and at least one. A width of 1.3 gives 2
    // doors with a pitch of 0.57, each 0.5 wide.
    const int doors = std::max(RoundToInt(width / 0.6f), 1);
    const float pitch = (width - 0.16f) / doors;
    const Shape door{Panel(pitch - 0.07f, 0.38f, Lighter(color, 0.22f)),
                     Panel(0.14f, 0.035f, Darker(color, 0.7f)).At(0, 0.11f, 0.004f)};
    // The carcass ends at 0.61 and the worktop begins at 0.6, so they overlap without a gap. The
    // doors lie 0.004 in front of the carcass.
    return {Box({width - 0.14f, 0.08f, depth - 0.14f}, kEspresso),
            Box({width - 0.08f, 0.53f, depth - 0.08f}, color).Up(0.08f),
            door.At(0, 0.33f, depth / 2 - 0.036f).Row(doors, {pitch, 0, 0}).TwoSided(),
            Block({width, 0.1f, depth}, top, 0.03f).Up(kWorktop - 0.1f)};
}

Shape Crate(const Vec3& size) {
    const Color slat = Lerp(kLatte, kWood, 0.25f);
    // The side is built facing forward. For the other pair of sides, width and depth are swapped
    // and the result is turned by 90 degrees.
    const auto side = [&](float width, float depth) {
        return Panel(width - 0.12f, size.y * 0.3f, slat)
            .Row(2, {0, size.y * 0.38f, 0})
            .At(0, size.y * 0.48f, depth / 2 + 0.004f)
            .TwoSided();
    };
    return {Slab(size, kWood, 0.02f), side(size.x, size.z), side(size.z, size.x).Turned(0, 90, 0),
            Patch(size.x - 0.12f, size.z * 0.22f, slat).Row(3, {0, 0, size.z * 0.27f}).Up(size.y + 0.004f)};
}

Shape Awning(float width, float depth, const Color& color) {
    // The count is odd, so both outer stripes get `color`: a width of 1.8 gives 3 * 2 + 1 = 7.
    const int stripes = RoundToInt(width / 0.6f) * 2 + 1;
    const float pitch = width / stripes, drop = depth * 0.4f, half = pitch / 2;
    Shape awning;
    for (int i = 0; i < stripes; ++i) {
        const Color paint = i % 2 ? kCream : color;
        // The cloth is as long as the slope. A depth of 1 drops 0.4, which gives a length of 1.08
        // and an angle of 21.8 degrees.
        const Shape cloth =
            Patch(pitch, std::hypot(depth, drop), paint).Turned(glm::degrees(std::atan2(drop, depth)), 0, 0);
        const Shape scallop = Decal(
            {{-half, 0}, {-half, -0.1f}, {-half / 2, -0.17f}, {half / 2, -0.17f}, {half, -0.1f}, {half, 0}}, paint);
        awning += Shape{cloth.At(0, -drop / 2, depth / 2), scallop.At(0, -drop, depth)}.At(
            (i + 0.5f) * pitch - width / 2, 0, 0);
    }
    return awning;
}

Shape Window(float width, float height, const Color& frame) {
    const float x = width / 2, y = height / 2;
    const Shape gleam =
        Decal({{-0.1f * x, -y}, {0.35f * x, -y}, {-0.25f * x, y}, {-0.7f * x, y}}, Lighter(kSky, 0.55f));
    // Frame, pane, gleam and bars are stacked in steps of 0.006, so their order decides what
    // covers what.
    return {Panel(width + 0.16f, height + 0.16f, frame).At(0, 0, 0.006f),
            Panel(width, height, Lighter(kSky, 0.1f)).At(0, 0, 0.012f), gleam.At(0, 0, 0.018f),
            Panel(0.05f, height, frame).At(0, 0, 0.024f), Panel(width, 0.05f, frame).At(0, y * 0.3f, 0.024f)};
}

Shape Emblem(const Color& disc, const Color& cup) {
    const Shape steam = Decal({{0, 0}, {0.1f, 0.14f}, {0.04f, 0.42f}, {-0.07f, 0.26f}}, cup);
    const Shape picture{
        Decal({{-0.42f, 0.15f}, {-0.38f, -0.22f}, {-0.2f, -0.42f}, {0.26f, -0.42f}, {0.44f, -0.22f}, {0.48f, 0.15f}},
              cup),
        Lathe({{0.22f, 0, cup}, {0.11f, 0}}, 6).Tipped().At(-0.48f, -0.08f, 0),
        Panel(1.05f, 0.1f, cup).At(0.03f, -0.53f, 0), steam.Row(2, {0.3f, 0, 0}).At(0.03f, 0.26f, 0)};
    return {Dot(1, disc, 14), picture.At(0, 0, 0.025f)};
}

Shape Foliage(float radius, const Color& color) {
    return Ball(radius, color, 7, 4).Turned(12, 20, 8).Faceted();
}

Shape Blossom(const Color& color) {
    // Yellow petals get an orange centre, as a yellow one would not show.
    return {Lathe({{0.085f, 0, color}, {0, 0.03f}}, 5),
            Patch(0.05f, 0.05f, color == kButter ? kOrange : kButter).Up(0.032f)};
}

}  // namespace Bake
