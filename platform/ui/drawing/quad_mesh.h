#pragma once

#include "platform/render/draw_list.h"

namespace Platform::UI {

/// What a graphic looks like, in its own space: textured quads, seen from both sides.
class QuadMesh {
public:
    using Quad = std::array<DrawVertex, 4>;

    void Clear();
    /// The corners go round the edge. An empty texture is plain white.
    void AddQuad(const Asset<Texture>& texture, const Quad& corners);
    /// Its corners are top left, top right, bottom right, bottom left. `part` is in fractions of `region`.
    void AddRect(const Rect& rect, const TextureRegion& region, Color tint, const Rect& part = {Vec2(0), Vec2(1)});

    /// Four to a quad.
    std::span<DrawVertex> Vertices() { return vertices; }
    std::span<const DrawVertex> Vertices() const { return vertices; }

    /// `isPixelForPixel` says that `matrix` puts it on the screen, upright and at the density it was built for.
    void AddTo(DrawList& list, const Mat4& matrix, Color tint, bool isPixelForPixel) const;

    bool SnapsToPixels = false;  ///< Its textures were made for this very size, and stay sharp only on whole pixels.

private:
    /// Consecutive quads with one texture.
    struct Run {
        Asset<Platform::Texture> Texture;
        std::size_t VertexCount;
    };

    std::vector<DrawVertex> vertices;
    std::vector<Run> runs;
};

}  // namespace Platform::UI
