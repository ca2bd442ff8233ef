#pragma once

#include "platform/render/merged_geometry.h"
#include "platform/render/scene_view.h"

namespace Platform {

/// All of a material that two things must share to be drawn together.
struct SurfaceStyle {
    const Platform::Texture* Texture = nullptr;
    bool IsUnlit = false;
    bool IsTransparent = false;
    bool IsDoubleSided = false;
    bool IsMirrored = false;

    bool operator==(const SurfaceStyle&) const = default;
};

/// One copy of a mesh in an instanced draw.
struct MeshInstance {
    std::array<Vec4, 3> Rows;  ///< Of its matrix; a skin has its bones instead.
    Pixel Tint;
    float FirstBoneRow;
};

/// The draws of one pass, in order, and the data they refer to.
struct MeshPass {
    struct Draw {
        const Platform::Mesh* Mesh;  ///< Null for merged geometry, whose indices are `MergedIndices`.
        SurfaceStyle Style;
        bool IsSkinned;
        std::size_t FirstIndex, IndexCount;
        std::size_t FirstInstance, InstanceCount;
    };

    std::vector<Draw> Draws;
    std::vector<MeshInstance> Instances;
    std::vector<std::uint32_t> MergedIndices;
};

/// Decides how the mesh renderers are drawn: it culls them, instances what repeats or moves, and merges the rest.
class MeshBatcher {
public:
    void BeginFrame() { merged.BeginFrame(); }
    /// Plans both passes of one camera.
    void Plan(const SceneView& view);

    const MeshPass& ShadowPass() const { return shadowPass; }
    const MeshPass& ColorPass() const { return colorPass; }
    std::span<const Vec4> BoneRows() const { return boneRows; }
    const MergedGeometry& Merged() const { return merged; }

private:
    /// One material slot of one renderer.
    struct Item {
        MeshRenderer* renderer;
        std::uint32_t slot;
        std::uint32_t style;  ///< Its place in `styles`.
        int firstBoneRow;     ///< Negative without a skin.
        Pixel tint;
        float depth;  ///< Metres along the camera's line of sight.
        std::uint32_t sequence;

        /// Equal for items that can be instances of one draw.
        auto Kind() const { return std::tuple(renderer->Mesh->Number(), slot, style, firstBoneRow >= 0); }
    };

    struct Culling;

    void Consider(MeshRenderer& renderer, SkinnedMeshRenderer* skin, const Culling& culling);
    std::uint32_t PlaceOf(const SurfaceStyle& style);
    void PlanSolid(std::vector<Item>& items, MeshPass& pass);
    void PlanMerged(MeshPass& pass);
    void PlanTransparent(MeshPass& pass);
    void AddInstance(const Item& item, MeshPass& pass) const;

    MergedGeometry merged;
    MeshPass shadowPass, colorPass;
    std::vector<Vec4> boneRows;
    std::vector<SurfaceStyle> styles;
    std::vector<Item> casters, solid, transparent, still;
    std::uint32_t itemCount = 0;
    std::int64_t frame = 0;
};

}  // namespace Platform
