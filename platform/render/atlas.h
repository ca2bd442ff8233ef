#pragma once

#include "platform/render/texture.h"

namespace Platform {

/// A rectangle of a texture.
struct TextureRegion {
    Asset<Platform::Texture> Texture;
    Rect Uv{Vec2(0), Vec2(1)};  ///< Fractions of the texture, from its bottom left.

    /// The texture coordinate of a point given in fractions of the region.
    Vec2 At(Vec2 fraction) const { return Uv.Min + Uv.Size() * fraction; }
};

/// Packs sprites and glyphs into a few large textures, so that a run of different ones is one draw.
class Atlas {
public:
    /// The running engine's.
    static Atlas& Shared() { return Engine::Local<Atlas>(); }

    /// Keeps a copy of `image` for the rest of the run. A large one gets a texture of its own.
    TextureRegion Add(const Image& image);
    /// Plain white, for shapes of one colour.
    const TextureRegion& White();

private:
    /// A row of cells on a page, filled from the left.
    struct Shelf {
        Asset<Texture> page;
        Int2 next;  ///< The bottom left corner of its free part.
        int height;
    };

    Shelf& ShelfFor(Int2 cellSize);

    std::vector<Shelf> shelves;
    TextureRegion white;
};

}  // namespace Platform
