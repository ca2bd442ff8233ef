/*
 * Keeps a shape as a flat list of corners, three to a triangle, and implements the verbs that copy
 * and change it. AddFace fixes the winding when a face comes in, and later verbs must preserve it,
 * because Faceted derives its normals from it. Corners are shared only at the end, in ToSubmesh.
 */
#include "tools/bake/builder/shape.h"

#include <map>

namespace Bake {
namespace {

/// Points to the side from which the corners run clockwise, and is twice as long as the triangle is large.
Vec3 Facing(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.Position - a.Position, c.Position - a.Position);
}

}  // namespace

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts) *this += part;
}

Shape& Shape::operator+=(const Shape& part) {
    corners.insert(corners.end(), part.corners.begin(), part.corners.end());
    return *this;
}

Shape Shape::At(const Vec3& offset) const {
    return Changed([&](Vertex& corner) { corner.Position += offset; });
}

Shape Shape::Turned(const Quat& rotation) const {
    return Changed([&](Vertex& corner) {
        corner.Position = rotation * corner.Position;
        corner.Normal = rotation * corner.Normal;
    });
}

Shape Shape::Scaled(float x, float y, float z) const {
    const Vec3 scale(x, y, z);
    Shape scaled = Changed([&](Vertex& corner) {
        corner.Position *= scale;
        // Dividing keeps normals upright on stretched slopes: doubling x turns the direction (1,
        // 1, 0) into (0.5, 1, 0). No factor may be 0.
        corner.Normal = glm::normalize(corner.Normal / scale);
    });
    // A mirror image turns the winding round. Reversing the whole list swaps it back within each
    // triple; two negative factors make a half turn and need no swap.
    if (x * y * z < 0) std::ranges::reverse(scaled.corners);
    return scaled;
}

Shape Shape::Ring(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Turned(0, 360.0f * i / count, 0);
    return ring;
}

Shape Shape::Row(int count, const Vec3& step) const {
    Shape row;
    // Three copies sit at -1, 0 and 1 steps, and two at -0.5 and 0.5.
    for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) / 2.0f));
    return row;
}

Shape Shape::Faceted() const {
    Shape faceted = *this;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex* triangle = &corners[i - i % 3];
        faceted.corners[i].Normal = glm::normalize(Facing(triangle[0], triangle[1], triangle[2]));
    }
    return faceted;
}

Shape Shape::BoundTo(int joint) const {
    return Changed([&](Vertex& corner) { corner.Joints[0] = joint; });
}

Shape Shape::Changed(const std::function<void(Vertex&)>& change) const {
    Shape changed = *this;
    std::ranges::for_each(changed.corners, change);
    return changed;
}

void Shape::AddFace(const std::vector<Vertex>& face, const Color& color) {
    // Splits the face into a fan around its first corner, which is correct only for convex faces.
    for (std::size_t i = 2; i < face.size(); ++i) {
        std::array triangle{face[0], face[i - 1], face[i]};
        // The length is twice the area, so tiny triangles go as well, such as one with two square
        // legs of 0.3 mm. Build small details at a larger size and scale them down.
        const Vec3 facing = Facing(triangle[0], triangle[1], triangle[2]);
        // Faces that meet in a pole or a point come with a corner twice.
        if (glm::length(facing) < 1e-7f) continue;
        if (glm::dot(facing, triangle[0].Normal + triangle[1].Normal + triangle[2].Normal) < 0)
            std::swap(triangle[1], triangle[2]);
        for (Vertex& corner : triangle) {
            corner.Tint = glm::round(color.ToVec4() * 255.0f);
            corners.push_back(corner);
        }
    }
}

SubmeshData Shape::ToSubmesh() const {
    SubmeshData submesh{.Material = 0};
    std::map<std::array<int, 10>, std::uint32_t> places;
    for (const Vertex& corner : corners) {
        // Rounding to 0.1 mm and to hundredths of a normal lets nearly equal corners match.
        // Corners with different normals stay apart, which keeps edges sharp.
        const glm::ivec3 position = glm::round(corner.Position * 1e4f), normal = glm::round(corner.Normal * 100.0f);
        const auto [place, isNew] =
            places.try_emplace({position.x, position.y, position.z, normal.x, normal.y, normal.z, corner.Tint.r,
                                corner.Tint.g, corner.Tint.b, corner.Joints[0]},
                               submesh.Vertices.size());
        if (isNew) submesh.Vertices.push_back(corner);
        submesh.Indices.push_back(place->second);
    }
    return submesh;
}

}  // namespace Bake
