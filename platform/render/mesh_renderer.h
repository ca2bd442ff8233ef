#pragma once

#include "platform/model/poser.h"
#include "platform/render/mesh.h"
#include "platform/render/roster.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// What the renderer remembers about a mesh renderer from one frame to the next.
struct MeshTracking {
    /// Where one slot's vertices lie in the merged geometry.
    struct Placement {
        std::uint32_t Generation = 0;  ///< Of the merged geometry; 0 for none.
        std::uint32_t FirstVertex = 0;
        Pixel Tint{0};
    };

    Asset<Platform::Mesh> Mesh;
    std::uint32_t TransformVersion = 0;
    Bounds WorldBounds;
    bool IsMirrored = false;
    std::int64_t SettlesAtFrame = 0;  ///< From then on it counts as standing still.
    std::vector<Placement> Placements;
};

/// Draws a mesh where its object stands, while it is enabled. Culling, instancing and merging need no set-up.
class MeshRenderer : public Component {
public:
    Asset<Platform::Mesh> Mesh;
    std::vector<Asset<Material>> Materials;  ///< By slot. Where there is none, the model's own is used.
    Color Tint;                              ///< Multiplies all its materials.
    bool CastsShadows = true;

    void Describe(Fields& fields) override;
    void OnEnable() override { seat.Take(*this); }
    void OnDisable() override { seat.Leave(); }

    /// Shared with all who use it: to change one renderer only, set a copy. Throws when there is no such slot.
    const Asset<Material>& GetMaterial(std::size_t slot = 0) const;
    void SetMaterial(Asset<Material> material, std::size_t slot = 0);
    /// The upright box in the world that it stays within.
    virtual Bounds WorldBounds() const;

    MeshTracking Tracking;

private:
    Roster<MeshRenderer>::Seat seat;
};

/// Draws a mesh that bends with its bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    Asset<Platform::Skin> Skin;
    std::vector<Ref<Transform>> Bones;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }
    /// Those of the mesh at rest, with room for any pose.
    Bounds WorldBounds() const override;

    /// Has the bones posed, and appends for each the three rows that take a vertex to its place in the world.
    void AppendBoneRows(std::vector<Vec4>& rows);

private:
    Roster<SkinnedMeshRenderer>::Seat seat;
    Ref<IPoser> poser;
};

}  // namespace Platform
