#pragma once

#include "platform/render/mesh_renderer.h"

namespace Platform {

/// The vertices of the meshes that stand still, moved into the world and tinted. Each pass lists the triangles of just
/// those it sees, so any number of different props is one draw and is still culled one by one.
class MergedGeometry {
public:
    /// Starts afresh when most of what it holds has moved away or is long out of view.
    void BeginFrame();
    /// Appends the triangles of one slot of `renderer` to `indices`, and takes in its vertices if it lacks them.
    void Append(MeshRenderer& renderer, std::size_t slot, Pixel tint, std::vector<std::uint32_t>& indices);

    std::span<const Vertex> Vertices() const { return vertices; }
    /// While this stays the same, vertices are only added at the end.
    std::uint32_t Generation() const { return generation; }

private:
    void AddVertices(std::span<const Vertex> source, const Mat4& matrix, Pixel tint);

    std::vector<Vertex> vertices;
    std::uint32_t generation = 1;
    std::size_t usedInFrame = 0;  ///< Vertices.
};

}  // namespace Platform
