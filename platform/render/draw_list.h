#pragma once

#include <span>
#include <vector>

#include "platform/render/atlas.h"

namespace Platform {

struct DrawVertex {
    Vec3 Position;
    Vec2 Uv;
    Pixel Tint{255};  ///< Multiplies the texture.
};

/// What a run of triangles has to do with the stencil masks around it.
struct MaskState {
    enum class Role : std::uint8_t { Inside, Outside, AddShape, RemoveShape };

    Role Use = Role::Inside;
    std::uint8_t Depth = 0;  ///< How many masks are in force before the run.

    bool operator==(const MaskState&) const = default;
};

/// Textured, tinted triangles, painted in the order they were added and seen from both sides.
/// A run that shares a texture and a mask is one draw. Keep a list and refill it: it holds on to its memory.
class DrawList {
public:
    /// A run of triangles that is one draw.
    struct Batch {
        Asset<Platform::Texture> Texture;
        MaskState Mask;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    /// `corners` are places in `points`, three for each triangle. An empty texture is plain white.
    void AddTriangles(const Asset<Texture>& texture, std::span<const DrawVertex> points,
                      std::span<const std::uint32_t> corners);
    /// Four points for each quad, in order round its edge.
    void AddQuads(const Asset<Texture>& texture, std::span<const DrawVertex> points);
    void AddRect(const Rect& rect, const TextureRegion& region, Color tint = kWhite);
    /// Adds all of `other`, moved by `matrix`. It does not come under this list's clips and masks.
    void Append(const DrawList& other, const Mat4& matrix);

    /// Until `PopClip`, cuts what is added to `rect` in x and y. Clips nest, cost no draw, and work in the world too.
    void PushClip(const Rect& rect);
    void PopClip() { clips.pop_back(); }

    /// What is added between these two is not shown: its texels that are not clear are the shape of a new mask.
    /// From `EndMaskShape` until `PopMask`, what is added shows only within that shape. Masks nest.
    void BeginMaskShape();
    void EndMaskShape();
    void PopMask();
    /// While set, what is added shows only outside the masks in force.
    void SetMaskInverted(bool inverted) { mask.Use = inverted ? MaskState::Role::Outside : MaskState::Role::Inside; }

    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    void AddClipped(const std::array<DrawVertex, 3>& triangle);
    /// Counts `count` indices from `first` on into the last batch, or into a new one.
    void CloseRun(const Asset<Texture>& texture, MaskState state, std::size_t first, std::size_t count);

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    std::vector<std::pair<std::size_t, std::size_t>> maskShapes;  ///< The batches of each mask in force: from, to.
    MaskState mask;
};

}  // namespace Platform
