#pragma once

#include "platform/render/gpu_copy.h"
#include "platform/render/image.h"

namespace Platform {

/// An image to draw with. It needs no graphics context: what has changed is uploaded when it is next drawn.
class Texture {
public:
    /// Whether smaller copies are kept, for a texture that is drawn at less than half its size.
    enum class Mipmaps { No, Yes };
    /// A block of pixels; `Max` lies just outside it.
    using Area = Extent<Int2>;

    static constexpr auto kExtensions = Image::kExtensions;
    static Asset<Texture> Load(const ResourceFile& file);

    explicit Texture(Image image, Mipmaps mipmaps = Mipmaps::No);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Int2 Size() const { return size; }
    bool HasMipmaps() const { return mipmaps == Mipmaps::Yes; }
    /// Empty for a render texture, which has `Read`.
    const Image& Pixels() const { return image; }
    /// Replaces all pixels, and the size with them.
    void SetPixels(Image pixels);
    /// Replaces the pixels under `patch`, whose bottom left corner goes to `corner`.
    void Paste(const Image& patch, Int2 corner);

    bool Repeats = false;  ///< Coordinates outside 0..1 tile it, instead of stretching its edge.

    // For the renderer.
    /// What has changed since the last call.
    std::vector<Area> TakeChanges() const { return std::exchange(changes, {}); }
    GpuCopy Gpu;

protected:
    explicit Texture(Int2 size) : size(size) {}

private:
    Int2 size;
    Image image;
    Mipmaps mipmaps = Mipmaps::No;
    mutable std::vector<Area> changes;
};

/// A texture that a camera draws into. It is transparent until one has.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Int2 size) : Texture(glm::clamp(size, 1, Image::kLargestSide)) {}
};

}  // namespace Platform
