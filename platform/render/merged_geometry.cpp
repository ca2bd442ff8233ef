/*
 * Collects the vertices of still meshes in one growing world-space list, so that a pass needs only
 * indices to draw many of them. BeginFrame comes before the frame's appends and may empty the
 * list. Append copies a slot's vertices when its placement is from another generation, and writes
 * its indices on each call.
 */
#include "platform/render/merged_geometry.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Platform {
namespace {

constexpr std::size_t kAlwaysKeptVertices = 250'000;
constexpr std::size_t kKeptPerUsedVertex = 3;

}  // namespace

void MergedGeometry::BeginFrame() {
    // With 100,000 vertices used last frame the limit is 250,000, and with 200,000 it is 600,000.
    // A slot appended for two passes counts twice.
    if (vertices.size() > std::max(kAlwaysKeptVertices, kKeptPerUsedVertex * usedInFrame)) {
        vertices.clear();
        // Outdates all placements at once, without visiting the renderers.
        ++generation;
    }
    usedInFrame = 0;
}

void MergedGeometry::Append(MeshRenderer& renderer, std::size_t slot, Pixel tint, std::vector<std::uint32_t>& indices) {
    const Mesh& mesh = *renderer.Mesh;
    const Mesh::Slot& part = mesh.Slots()[slot];
    MeshTracking::Placement& placement = renderer.Tracking.Placements[slot];
    if (placement.Generation != generation) {
        placement = {generation, static_cast<std::uint32_t>(vertices.size()), tint};
        AddVertices(mesh.Vertices().subspan(part.FirstVertex, part.VertexCount), renderer.GetTransform().Matrix(),
                    tint);
    }
    usedInFrame += part.VertexCount;

    // May wrap below zero, which unsigned addition undoes: moving from 100 to 40, index 110 still
    // becomes 50.
    const std::uint32_t shift = placement.FirstVertex - part.FirstVertex;
    indices.resize(indices.size() + part.IndexCount);
    std::ranges::transform(mesh.Indices().subspan(part.FirstIndex, part.IndexCount), indices.end() - part.IndexCount,
                           [&](std::uint32_t index) { return index + shift; });
}

void MergedGeometry::AddVertices(std::span<const Vertex> source, const Mat4& matrix, Pixel tint) {
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    for (Vertex vertex : source) {
        vertex.Position = matrix * Vec4(vertex.Position, 1);
        vertex.Normal = normalMatrix * vertex.Normal;
        // Adding 127 rounds to the nearest value, and a tint of 255 changes nothing.
        vertex.Tint = (glm::ivec4(vertex.Tint) * glm::ivec4(tint) + 127) / 255;
        vertices.push_back(vertex);
    }
}

}  // namespace Platform
