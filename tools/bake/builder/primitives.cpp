/*
 * Builds the basic shapes from three workers: BevelledBox for boxes, Lathe for round shapes and
 * Decal for flat outlines, which Extrusion also uses for its ends. Each works out positions and
 * normals and hands them to Shape::AddFace, which takes the winding from the normals and drops
 * triangles without area. The workers rely on both: a wrong normal turns a face round, and bevels
 * of size zero or quads that end in a pole need no special case.
 */
#include "tools/bake/builder/primitives.h"

#include <utility>

#include "platform/base/error.h"

namespace Bake {
namespace {

/// The cosine of the sharpest bend in an outline that is still shaded as a curve.
constexpr float kSmoothBend = 0.55f;

// Positive when `b` lies counter-clockwise of `a`, and twice the signed area of the triangle that
// they span from the origin.
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// The normal of the edge from `a` to `b` of an outline that runs counter-clockwise.
Vec2 Outward(const Vec2& a, const Vec2& b) {
    // This is the edge turned a quarter clockwise: from (0, 0) to (1, 0) it gives (0, -1), away
    // from an inside that lies above.
    return Normalized(Vec2(b.y - a.y, a.x - b.x));
}

/// The normal at the end of an edge that meets `neighbour` there.
Vec2 Smoothed(const Vec2& normal, const Vec2& neighbour) {
    // The limit is a bend of about 57 degrees. An octagon's 45 degrees have a cosine of 0.71 and
    // are smoothed; a hexagon's 60 degrees have 0.5 and stay an edge.
    return glm::dot(normal, neighbour) > kSmoothBend ? glm::normalize(normal + neighbour) : normal;
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Whether the triangle can be cut off a counter-clockwise outline.
bool IsEar(const Vec2& a, const Vec2& b, const Vec2& c, const std::vector<Vec2>& outline) {
    // A straight corner counts as an ear too, so that points along a straight side can be cut
    // away. Points are compared by value, so a repeated corner does not block its own ear.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](const Vec2& p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// A centred box. `upper` and `lower` are how far each face stops short of the corners at the top and the bottom.
/// The bevels take the normals of the faces that they join, which makes them look round.
Shape BevelledBox(const Vec3& size, const Color& color, float upright, float upper, std::optional<float> lower) {
    // Gives the corner of the face across `axis` that is nearest to the box corner `signs`. In a
    // unit box with bevels of 0.05, the top face has its corner at (0.45, 0.5, 0.45) and the x
    // face at (0.5, 0.45, 0.45); the bevels span such gaps.
    const auto corner = [&](const Vec3& signs, int axis) {
        const float level = signs.y > 0 ? upper : lower.value_or(0);
        Vec3 inset = axis == 1 ? Vec3(level) : Vec3(upright, level, upright), normal(0);
        inset[axis] = 0;
        normal[axis] = signs[axis];
        return Vertex{signs * (size / 2.0f - inset), normal};
    };
    Shape box;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto signs = [&](float alongA, float alongB, float alongC) {
            Vec3 result;
            result[a] = alongA, result[b] = alongB, result[c] = alongC;
            return result;
        };
        for (const float s : {-1.0f, 1.0f}) {
            // Without `lower` the bottom face is left out. A `lower` of 0 is different: it closes
            // the box with sharp edges.
            if (a != 1 || s > 0 || lower) {
                box.AddFace({corner(signs(s, -1, -1), a), corner(signs(s, 1, -1), a), corner(signs(s, 1, 1), a),
                             corner(signs(s, -1, 1), a)},
                            color);
            }
            // Each pass makes the edges between the faces across `a` and `b`, which run along `c`.
            // Over the three axes that covers all twelve edges once.
            for (const float t : {-1.0f, 1.0f}) {
                const Vec3 near = signs(s, t, -1), far = signs(s, t, 1);
                if (near.y < 0 && far.y < 0 && !lower) continue;
                box.AddFace({corner(near, a), corner(far, a), corner(far, b), corner(near, b)}, color);
            }
        }
    }
    // Bit 2 of `i` is the height, so corners 0 to 3 are the lower ones, which an open box skips.
    for (int i = lower ? 0 : 4; i < 8; ++i) {
        const Vec3 signs(i & 1 ? 1 : -1, i & 4 ? 1 : -1, i & 2 ? 1 : -1);
        box.AddFace({corner(signs, 0), corner(signs, 1), corner(signs, 2)}, color);
    }
    return box;
}

/// Part of a circle as a lathe's outline, between two angles above the level.
std::vector<LathePoint> Arc(float centre, float radius, float from, float to, int bands, const Color& color) {
    std::vector<LathePoint> outline;
    for (int i = 0; i <= bands; ++i) {
        const float angle = glm::radians(Lerp(from, to, float(i) / bands));
        // Rounding can leave the cosine at a pole just below zero. The clamp makes the radius
        // exactly 0, which Lathe tests for.
        outline.push_back({std::max(centre + radius * std::cos(angle), 0.0f), radius * std::sin(angle), color});
    }
    return outline;
}

}  // namespace

Shape Box(const Vec3& size, const Color& color) {
    // With no bevel, the bevel faces have no area and AddFace drops them.
    return Block(size, color, 0);
}

Shape Slab(const Vec3& size, const Color& color, float bevel) {
    return BevelledBox(size, color, 0, bevel, std::nullopt).Up(size.y / 2);
}

Shape Block(const Vec3& size, const Color& color, float bevel) {
    return BevelledBox(size, color, bevel, bevel, std::nullopt).Up(size.y / 2);
}

Shape Pillow(const Vec3& size, const Color& color, float bevel) {
    return BevelledBox(size, color, bevel, bevel, bevel);
}

// Laying the cap down turns its y into -z, whereas Lathe uses the circle's y as z. The mirroring
// undoes this, or the cap would miss the wall when `sides` is odd.
Shape Cylinder(float radius, float height, const Color& color, int sides) {
    return {Lathe({{radius, 0, color}, {radius, height}}, sides),
            Dot(radius, color, sides).Laid().Scaled(1, 1, -1).Up(height)};
}

Shape Puck(float radius, float height, const Color& color, int sides) {
    // The bevel never exceeds a quarter of the radius or half the height: a radius of 0.1 and a
    // height of 0.2 give 0.025.
    const float bevel = std::min({radius / 4, height / 2, 0.04f});
    return Lathe({{radius, 0, color}, {radius, height - bevel}, {radius - bevel, height}, {0, height}}, sides);
}

Shape Dome(float radius, const Color& color, int sides) {
    return Lathe(Arc(0, radius, 0, 90, 3, color), sides);
}

Shape Ball(float radius, const Color& color, int sides, int bands) {
    // Normals straight out from the centre keep the ball smooth even with 2 bands, whose bend of
    // 90 degrees Lathe would leave as an edge.
    return Lathe(Arc(0, radius, -90, 90, bands, color), sides).Changed([](Vertex& corner) {
        corner.Normal = glm::normalize(corner.Position);
    });
}

Shape Torus(float radius, float thickness, const Color& color, int sides, int bands) {
    return Lathe(Arc(radius, thickness, -180, 180, bands, color), sides).Changed([&](Vertex& corner) {
        // The normal points away from the circle in the middle of the tube, not from the origin.
        // `thickness` is the tube's own radius.
        corner.Normal = glm::normalize(corner.Position - Normalized(Flat(corner.Position)) * radius);
    });
}

Shape Lathe(const std::vector<LathePoint>& outline, int sides) {
    const int last = int(outline.size()) - 1;
    const auto normalOf = [&](int band) {
        // The first and last bands act as their own neighbours, so their open ends keep their
        // plain normals.
        band = std::clamp(band, 0, last - 1);
        return Outward({outline[band].Radius, outline[band].Height},
                       {outline[band + 1].Radius, outline[band + 1].Height});
    };
    const std::vector<Vec2> around = Circle(1, sides);
    const auto corner = [&](const LathePoint& point, Vec2 normal, int side) {
        // The wrap makes the last side end on exactly the corners where the first began.
        const Vec3 out(around[side % sides].x, 0, around[side % sides].y);
        // At a blunt tip the sides share one vertical normal and look round, as on top of a Dome.
        // A steep cone keeps its slanted normals and so its point.
        if (point.Radius == 0 && std::abs(normal.y) > 0.8f) normal = {0, glm::sign(normal.y)};
        return Vertex{out * point.Radius + kUp * point.Height, out * normal.x + kUp * normal.y};
    };

    Shape shape;
    Color color;
    for (int band = 0; band < last; ++band) {
        const LathePoint &low = outline[band], &high = outline[band + 1];
        // A point without paint carries on the colour from below, so the first point should have
        // one. Paint on the last point has no effect, as no band starts there.
        color = low.Paint.value_or(color);
        const Vec2 normal = normalOf(band);
        // A level band stays flat, and leaves all of a bend to its neighbour.
        const auto meeting = [&](const Vec2& neighbour) {
            // In a Puck, the bevel therefore takes the normal of the top where they meet, and the
            // top is lit as one plane.
            if (normal.x == 0) return normal;
            return neighbour.x == 0 && glm::dot(normal, neighbour) > kSmoothBend ? neighbour
                                                                                 : Smoothed(normal, neighbour);
        };
        const Vec2 below = meeting(normalOf(band - 1)), above = meeting(normalOf(band + 1));
        for (int side = 0; side < sides; ++side) {
            shape.AddFace({corner(low, below, side), corner(low, below, side + 1), corner(high, above, side + 1),
                           corner(high, above, side)},
                          color);
        }
    }
    return shape;
}

Shape Extrusion(const std::vector<Vec2>& outline, float depth, const Color& color) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    const auto point = [&](std::size_t i) { return points[i % points.size()]; };
    const float z = depth / 2;
    Shape shape = Decal(points, color).At(0, 0, z).TwoSided();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Starting one point on lets the edge before `a` begin at point(i), without an index below
        // zero.
        const Vec2 a = point(i + 1), b = point(i + 2), normal = Outward(a, b);
        const Vec3 atA(Smoothed(normal, Outward(point(i), a)), 0), atB(Smoothed(normal, Outward(b, point(i + 3))), 0);
        shape.AddFace({{{a, -z}, atA}, {{b, -z}, atB}, {{b, z}, atB}, {{a, z}, atA}}, color);
    }
    return shape;
}

Shape Rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides) {
    const Shape upright = Lathe({{radius, 0, color}, {radius, glm::distance(from, to)}}, sides);
    // The bar is built along y, so it must be tipped forward before LookRotation can aim it, and
    // moved last because turning is about the origin.
    return upright.Tipped().Turned(LookRotation(to - from)).At(from);
}

Shape Decal(const std::vector<Vec2>& outline, const Color& color) {
    std::vector<Vec2> rest = CounterClockwise(outline);
    Shape shape;
    for (std::size_t i = 0; rest.size() >= 3;) {
        // A full round without an ear means that nothing can be cut off. Otherwise each cut
        // removes one point, until two are left.
        if (i == rest.size()) throw Error("An outline crosses itself");
        const Vec2 a = rest[(i + rest.size() - 1) % rest.size()], b = rest[i], c = rest[(i + 1) % rest.size()];
        if (IsEar(a, b, c, rest)) {
            shape.AddFace({{{a, 0}, kForward}, {{b, 0}, kForward}, {{c, 0}, kForward}}, color);
            // Takes out the ear's tip and starts again from the first point, since the cut may
            // have made new ears.
            rest.erase(rest.begin() + std::ptrdiff_t(std::exchange(i, 0)));
        } else {
            ++i;
        }
    }
    return shape;
}

Shape Panel(float width, float height, const Color& color) {
    const float x = width / 2, y = height / 2;
    return Decal({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, color);
}

Shape Dot(float radius, const Color& color, int sides) {
    return Decal(Circle(radius, sides), color);
}

Shape Patch(float width, float depth, const Color& color) {
    return Panel(width, depth, color).Laid();
}

std::vector<Vec2> Circle(float radius, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        // Half a step on, so that a flat side is in front and four sides make an upright square.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        // `radius` reaches the corners, not the flat sides: a radius of 1 with four sides gives a
        // square about 1.41 wide.
        outline.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return outline;
}

std::vector<Vec2> Star(float radius, int points, float waist) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * i / points;
        // Even corners are the tips, starting at the top, and odd ones are pulled in by `waist`.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? waist : 1));
    }
    return outline;
}

std::vector<Vec2> Heart(float radius) {
    std::vector<Vec2> outline{{0, -1}};
    const std::array<Vec2, 5> lobe{{{0.85f, -0.1f}, {1, 0.35f}, {0.8f, 0.75f}, {0.35f, 0.83f}, {0, 0.48f}}};
    outline.insert(outline.end(), lobe.begin(), lobe.end());
    // Mirrors the right lobe in reverse to carry on round the outline. It skips the lobe's last
    // point, the notch, which lies on the axis and would come twice.
    for (int i = 3; i >= 0; --i) outline.emplace_back(-lobe[i].x, lobe[i].y);
    for (Vec2& point : outline) point *= radius;
    return outline;
}

}  // namespace Bake
