#pragma once

#include <optional>

#include "tools/bake/builder/shape.h"

/// The shapes that models are put together from. Sizes are metres; the numbers of triangles are in brackets.
namespace Bake {

// These stand on the origin and have no underside, which a camera above never sees.

/// A box with sharp edges [10].
Shape Box(const Vec3& size, const Color& color);
/// A box with the edges of its top bevelled [18].
Shape Slab(const Vec3& size, const Color& color, float bevel = 0.03f);
/// A box with its top and its upright edges bevelled [30].
Shape Block(const Vec3& size, const Color& color, float bevel = 0.05f);
/// An upright cylinder [3 a side].
Shape Cylinder(float radius, float height, const Color& color, int sides = 8);
/// A cylinder with a bevelled top [5 a side].
Shape Puck(float radius, float height, const Color& color, int sides = 10);
/// The upper half of a ball [5 a side].
Shape Dome(float radius, const Color& color, int sides = 8);

/// A point on the outline of a turned shape.
struct LathePoint {
    float Radius, Height;
    std::optional<Color> Paint;  ///< The colour from here on.
};

/// An outline, from the bottom up, turned about the y axis. Gentle bends are smooth and sharp ones are edges.
Shape Lathe(const std::vector<LathePoint>& outline, int sides = 8);

// These are centred on the origin and closed.

/// A box with all its edges bevelled [44].
Shape Pillow(const Vec3& size, const Color& color, float bevel = 0.05f);
/// [2 a side for each band but one]
Shape Ball(float radius, const Color& color, int sides = 8, int bands = 4);
/// A ring that lies flat [2 a side for each band].
Shape Torus(float radius, float thickness, const Color& color, int sides = 8, int bands = 4);
/// An outline in x and y, which need not be convex, given depth along z.
Shape Extrusion(const std::vector<Vec2>& outline, float depth, const Color& color);

/// A round bar with open ends [2 a side].
Shape Rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides = 4);

// These are flat, centred on the origin and seen from the front alone.

Shape Decal(const std::vector<Vec2>& outline, const Color& color);
Shape Panel(float width, float height, const Color& color);
Shape Dot(float radius, const Color& color, int sides = 8);
/// The same as a panel, lying on the floor.
Shape Patch(float width, float depth, const Color& color);

// Outlines.

std::vector<Vec2> Circle(float radius, int sides);
std::vector<Vec2> Star(float radius, int points = 5, float waist = 0.5f);
std::vector<Vec2> Heart(float radius);

}  // namespace Bake
