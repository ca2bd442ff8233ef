/*
 * Holds what an object needs to draw a mesh, with or without bones. MeshBatcher finds the enabled
 * renderers through their rosters, asks for bounds and materials, and has a visible skin append
 * its bone rows.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/references.h"

namespace Platform {
namespace {

/// How far a pose may reach beyond the mesh at rest, as a fraction of its longest side.
constexpr float kPoseReach = 0.3f;

const RegisterComponent<MeshRenderer> kMeshRenderer;
const RegisterComponent<SkinnedMeshRenderer> kSkinnedMeshRenderer;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields("Mesh", Mesh)("Materials", Materials)("Tint", Tint)("CastsShadows", CastsShadows);
}

const Asset<Material>& MeshRenderer::GetMaterial(std::size_t slot) const {
    // An empty entry counts as none, so the gaps that SetMaterial leaves when it grows the list
    // fall back to the mesh's own materials.
    if (slot < Materials.size() && Materials[slot]) return Materials[slot];
    if (!Mesh || slot >= Mesh->Slots().size()) throw Error("{} has no material slot {}", Object().Path(), slot);
    return Mesh->Slots()[slot].Material;
}

void MeshRenderer::SetMaterial(Asset<Material> material, std::size_t slot) {
    if (slot >= Materials.size()) Materials.resize(slot + 1);
    Materials[slot] = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(Mesh ? Mesh->LocalBounds() : Bounds(), GetTransform().Matrix());
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("Skin", Skin)("Bones", Bones);
}

// Leaves out the base version, so a skinned renderer sits on the skinned roster alone and is not
// planned twice. The poser is looked up anew at the next draw.
void SkinnedMeshRenderer::OnEnable() {
    seat.Take(*this);
    poser = nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds atRest = MeshRenderer::WorldBounds();
    const Vec3 size = atRest.Size();
    // A mesh whose longest side is 2 metres grows by 0.6.
    return atRest.Grown(kPoseReach * std::max({size.x, size.y, size.z}));
}

void SkinnedMeshRenderer::AppendBoneRows(std::vector<Vec4>& rows) {
    if (!poser) poser = GetComponentInParent<IPoser>();
    // Must come before the bone matrices are read below.
    if (poser) poser->Pose();
    for (std::size_t i = 0; i < Skin->InverseBindMatrices.size(); ++i) {
        const bool hasBone = i < Bones.size() && Bones[i];
        // A joint without a bone follows the object itself. Transposing turns rows into columns,
        // and the fourth, constant for such matrices, is dropped.
        const Mat4 matrix =
            glm::transpose(hasBone ? Bones[i]->Matrix() * Skin->InverseBindMatrices[i] : GetTransform().Matrix());
        rows.insert(rows.end(), {matrix[0], matrix[1], matrix[2]});
    }
}

}  // namespace Platform
