#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/model/model_data.h"
#include "tools/bake/builder/palette.h"

namespace Bake {

/// Coloured triangles. A shape is a value: each verb returns a changed copy, and `{a, b, c}` joins shapes.
class Shape {
public:
    Shape() = default;
    Shape(std::initializer_list<Shape> parts);
    Shape& operator+=(const Shape& part);

    Shape At(const Vec3& offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Up(float y) const { return At({0, y, 0}); }
    /// Turned about the origin, by Euler angles.
    Shape Turned(float x, float y, float z) const { return Turned(FromEuler({x, y, z})); }
    Shape Turned(const Quat& rotation) const;
    /// With its front facing up.
    Shape Laid() const { return Turned(-90, 0, 0); }
    /// With its top facing forward.
    Shape Tipped() const { return Turned(90, 0, 0); }
    Shape Scaled(float x, float y, float z) const;
    Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }

    /// Itself and its mirror image, left and right.
    Shape Paired() const { return {*this, Scaled(-1, 1, 1)}; }
    /// Itself and its mirror image, front and back.
    Shape TwoSided() const { return {*this, Scaled(1, 1, -1)}; }
    /// Copies spread evenly about the y axis.
    Shape Ring(int count) const;
    /// Copies `step` apart, centred on where it is.
    Shape Row(int count, const Vec3& step) const;

    /// With every triangle lit as a plane of its own.
    Shape Faceted() const;
    /// Following one joint of a skeleton.
    Shape BoundTo(int joint) const;
    Shape Changed(const std::function<void(Vertex&)>& change) const;

    /// Adds a convex face. It is wound so that it is seen from the side that its normals point to.
    void AddFace(const std::vector<Vertex>& face, const Color& color);

    bool IsEmpty() const { return corners.empty(); }
    /// The triangles, with equal corners shared.
    SubmeshData ToSubmesh() const;

private:
    std::vector<Vertex> corners;  ///< Three for each triangle.
};

}  // namespace Bake
