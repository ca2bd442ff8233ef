#include "platform/render/mesh_batcher.h"

#include "platform/render/frustum.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

/// So many copies in view are worth a draw of their own even when they stand still.
constexpr std::ptrdiff_t kCrowd = 24;
constexpr int kFramesToSettle = 30;
/// Metres above the ground below which a thing is floor, and has nothing to cast a shadow on.
constexpr float kFloorThickness = 0.04f;
/// Metres below the ground down to which a shadow is followed, for roads and lawns.
constexpr float kGroundDepth = 0.2f;

constexpr MeshInstance kAsItStands{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, Pixel(255), 0};

void Disturb(MeshTracking& tracking, std::int64_t frame) {
    tracking.SettlesAtFrame = frame + kFramesToSettle;
    tracking.Placements.assign(tracking.Mesh->Slots().size(), {});
}

/// Notices that a renderer has moved or has another mesh.
void Track(MeshRenderer& renderer, std::int64_t frame) {
    MeshTracking& tracking = renderer.Tracking;
    const Transform& transform = renderer.GetTransform();
    if (tracking.Mesh == renderer.Mesh && tracking.TransformVersion == transform.Version()) return;

    const bool isNew = !tracking.Mesh;
    tracking.Mesh = renderer.Mesh;
    tracking.TransformVersion = transform.Version();
    tracking.WorldBounds = renderer.WorldBounds();
    tracking.IsMirrored = glm::determinant(glm::mat3(transform.Matrix())) < 0;
    Disturb(tracking, frame);
    // Most things never move, so a scene's first frame is already as cheap as the later ones.
    if (isNew) tracking.SettlesAtFrame = frame;
}

void Reset(MeshPass& pass) {
    pass.Draws.clear();
    pass.Instances.clear();
    pass.MergedIndices.clear();
}

}  // namespace

struct MeshBatcher::Culling {
    const SceneView& view;
    Frustum camera;
    std::optional<Frustum> sun;

    /// The sun's view is a box round the camera's, so many things in it cast their shadows where nobody looks.
    bool SeesShadowOf(const Bounds& bounds) const {
        const float height = bounds.Max.y - view.Light.GroundHeight;
        if (!sun || height <= kFloorThickness || !sun->Touches(bounds)) return false;
        const float descent = -view.SunDirection.y;
        return descent <= 0 || camera.Touches(bounds, view.SunDirection * ((height + kGroundDepth) / descent));
    }
};

void MeshBatcher::Plan(const SceneView& view) {
    frame = Time::Frame();
    itemCount = 0;
    boneRows.clear();
    styles.clear();
    for (std::vector<Item>* items : {&casters, &solid, &transparent}) items->clear();

    Culling culling{view, Frustum(view.ViewProjection)};
    if (view.Shadow) culling.sun.emplace(view.Shadow->ViewProjection);
    // Skins go first: posing them moves the props that hang on their bones.
    for (SkinnedMeshRenderer* skin : Roster<SkinnedMeshRenderer>::Members())
        Consider(*skin, skin->Skin ? skin : nullptr, culling);
    for (MeshRenderer* renderer : Roster<MeshRenderer>::Members()) Consider(*renderer, nullptr, culling);

    PlanSolid(casters, shadowPass);
    PlanSolid(solid, colorPass);
    PlanTransparent(colorPass);
}

void MeshBatcher::Consider(MeshRenderer& renderer, SkinnedMeshRenderer* skin, const Culling& culling) {
    if (!renderer.Mesh || (culling.view.Layers >> renderer.Object().Layer & 1) == 0) return;
    Track(renderer, frame);
    MeshTracking& tracking = renderer.Tracking;
    const Bounds& bounds = tracking.WorldBounds;
    const bool isSeen = culling.camera.Touches(bounds);
    const bool casts = renderer.CastsShadows && culling.SeesShadowOf(bounds);
    if (!isSeen && !casts) return;

    const int firstBoneRow = skin ? static_cast<int>(boneRows.size()) : -1;
    if (skin) skin->AppendBoneRows(boneRows);
    const float depth = glm::dot(bounds.Center(), culling.view.Forward);
    for (std::uint32_t slot = 0; slot < renderer.Mesh->Slots().size(); ++slot) {
        const Material& material = *renderer.GetMaterial(slot);
        Item item{&renderer, slot, 0, firstBoneRow, ToPixel(material.Color * renderer.Tint), depth, itemCount++};
        if (const auto& placed = tracking.Placements[slot]; placed.Generation != 0 && placed.Tint != item.tint)
            Disturb(tracking, frame);

        SurfaceStyle style{.IsDoubleSided = material.IsDoubleSided, .IsMirrored = tracking.IsMirrored};
        if (casts && !material.IsTransparent) casters.emplace_back(item).style = PlaceOf(style);
        if (!isSeen) continue;
        style.Texture = material.Texture.get();
        style.IsUnlit = material.IsUnlit;
        style.IsTransparent = material.IsTransparent;
        (material.IsTransparent ? transparent : solid).emplace_back(item).style = PlaceOf(style);
    }
}

std::uint32_t MeshBatcher::PlaceOf(const SurfaceStyle& style) {
    const std::size_t place = std::ranges::find(styles, style) - styles.begin();
    if (place == styles.size()) styles.push_back(style);
    return static_cast<std::uint32_t>(place);
}

void MeshBatcher::PlanSolid(std::vector<Item>& items, MeshPass& pass) {
    Reset(pass);
    still.clear();
    // Near things first, so that what they hide is never shaded.
    std::ranges::sort(items, {}, [](const Item& item) { return std::tuple(item.Kind(), item.depth, item.sequence); });
    for (auto first = items.begin(); first != items.end();) {
        const auto last =
            std::find_if(first, items.end(), [&](const Item& item) { return item.Kind() != first->Kind(); });
        const bool mayMerge = first->firstBoneRow < 0 && last - first < kCrowd;
        for (; first != last; ++first) {
            if (mayMerge && frame >= first->renderer->Tracking.SettlesAtFrame) {
                still.push_back(*first);
            } else {
                AddInstance(*first, pass);
            }
        }
    }
    PlanMerged(pass);
}

void MeshBatcher::PlanMerged(MeshPass& pass) {
    // The camera looks down, so tall things hide low ones, and each layer of floor the one below.
    std::ranges::sort(still, {}, [](const Item& item) {
        return std::tuple(item.style, -item.renderer->Tracking.WorldBounds.Max.y, item.sequence);
    });
    for (const Item& item : still) {
        if (pass.Draws.empty() || pass.Draws.back().Mesh || pass.Draws.back().Style != styles[item.style]) {
            pass.Draws.push_back(
                {nullptr, styles[item.style], false, pass.MergedIndices.size(), 0, pass.Instances.size(), 1});
            pass.Instances.push_back(kAsItStands);
        }
        merged.Append(*item.renderer, item.slot, item.tint, pass.MergedIndices);
        pass.Draws.back().IndexCount = pass.MergedIndices.size() - pass.Draws.back().FirstIndex;
    }
}

void MeshBatcher::PlanTransparent(MeshPass& pass) {
    std::ranges::sort(transparent, {}, [](const Item& item) { return std::tuple(-item.depth, item.sequence); });
    for (const Item& item : transparent) AddInstance(item, pass);
}

void MeshBatcher::AddInstance(const Item& item, MeshPass& pass) const {
    const Mesh* mesh = item.renderer->Mesh.get();
    const Mesh::Slot& slot = mesh->Slots()[item.slot];
    const MeshPass::Draw draw{
        mesh, styles[item.style], item.firstBoneRow >= 0, slot.FirstIndex, slot.IndexCount, pass.Instances.size(), 0};
    const auto kindOf = [](const MeshPass::Draw& d) {
        return std::tie(d.Mesh, d.FirstIndex, d.IndexCount, d.Style, d.IsSkinned);
    };
    if (pass.Draws.empty() || kindOf(pass.Draws.back()) != kindOf(draw)) pass.Draws.push_back(draw);
    ++pass.Draws.back().InstanceCount;

    const Mat4 rows = glm::transpose(item.renderer->GetTransform().Matrix());
    pass.Instances.push_back({{rows[0], rows[1], rows[2]}, item.tint, static_cast<float>(item.firstBoneRow)});
}

}  // namespace Platform
