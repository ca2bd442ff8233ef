#pragma once

#include "platform/model/model_file.h"
#include "platform/render/material.h"

namespace Platform {

/// Triangles in one or more material slots. "models/cup#Lid" names a mesh of a model, and "models/cup" its first.
class Mesh {
public:
    static constexpr auto kExtensions = ModelFile::kExtensions;
    static Asset<Mesh> Load(const ResourceFile& file);

    /// The share of `Vertices` and `Indices` that one material covers.
    struct Slot {
        std::uint32_t FirstVertex, VertexCount;
        std::uint32_t FirstIndex, IndexCount;
        Asset<Platform::Material> Material;  ///< The model's own; never empty.
    };

    /// The submeshes of `data` refer to places in `materials`; one that names none is plain white.
    explicit Mesh(const MeshData& data, std::span<const Asset<Material>> materials = {});

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Slot> Slots() const { return slots; }
    const Bounds& LocalBounds() const { return bounds; }
    /// The most bones that move any one vertex, from 1 to 4.
    int InfluenceCount() const { return influenceCount; }
    /// Counts the meshes made in this run: an order to sort them by that is the same every time.
    int Number() const { return number; }

    GpuCopy Gpu;

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Slot> slots;
    Bounds bounds;
    int influenceCount = 1;
    int number;
};

/// How a mesh is tied to its bones. "models/person#0" names a skin of a model by its number.
struct Skin {
    static constexpr auto kExtensions = ModelFile::kExtensions;
    static Asset<Skin> Load(const ResourceFile& file);

    std::vector<Mat4> InverseBindMatrices;  ///< From the mesh's space to that of each bone.
};

}  // namespace Platform
