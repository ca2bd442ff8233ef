/*
 * Joins the submeshes of a model into one vertex list and one index list with a slot for each,
 * then flips the texture coordinates and measures the bounds and bone influences in a single pass.
 */
#include "platform/render/mesh.h"

namespace Platform {
namespace {

struct MeshCounter {
    int count = 0;
};

}  // namespace

Mesh::Mesh(const MeshData& data, std::span<const Asset<Material>> materials)
    : number(Engine::Local<MeshCounter>().count++) {
    for (const SubmeshData& submesh : data.Submeshes) {
        const auto count = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
        const bool hasMaterial = submesh.Material >= 0 && submesh.Material < std::ssize(materials);
        slots.push_back({count(vertices), count(submesh.Vertices), count(indices), count(submesh.Indices),
                         hasMaterial ? materials[submesh.Material] : std::make_shared<Material>()});
        // Must run before the vertices are inserted, while their count is still this slot's first
        // vertex: after 24 vertices, index 0 becomes 24.
        for (const std::uint32_t index : submesh.Indices) indices.push_back(count(vertices) + index);
        vertices.insert(vertices.end(), submesh.Vertices.begin(), submesh.Vertices.end());
    }

    if (!vertices.empty()) bounds = {vertices[0].Position, vertices[0].Position};
    for (Vertex& vertex : vertices) {
        vertex.Uv.y = 1 - vertex.Uv.y;  // A model counts from the top of an image, a texture from the bottom.
        bounds = bounds.Including(vertex.Position);
        // Finds the last weight in use, not how many there are: 0.5, 0, 0.5, 0 gives 3.
        for (int i = influenceCount; i < 4; ++i) {
            if (vertex.Weights[i] != 0) influenceCount = i + 1;
        }
    }
}

}  // namespace Platform
