/*
 * Keeps an image together with the areas that changed since `TakeChanges` was last called.
 */
#include "platform/render/texture.h"

namespace Platform {
namespace {

/// Beyond this many patches between two draws, the whole texture is uploaded.
constexpr std::size_t kMostChanges = 1024;

}  // namespace

Asset<Texture> Texture::Load(const ResourceFile& file) {
    return std::make_shared<Texture>(std::move(*Image::Load(file)), Mipmaps::Yes);
}

Texture::Texture(Image image, Mipmaps mipmaps) : mipmaps(mipmaps) {
    SetPixels(std::move(image));
}

void Texture::SetPixels(Image pixels) {
    image = std::move(pixels);
    size = image.Size();
    // Replaces earlier areas, which may not fit the new size.
    changes = {Area{Int2(0), size}};
}

void Texture::Paste(const Image& patch, Int2 corner) {
    image.Paste(patch, corner);
    // Clamped, so that no area reaches outside the image: a 4 by 4 patch at (-2, 0) marks (0, 0)
    // to (2, 4).
    const Int2 min = glm::clamp(corner, Int2(0), image.Size());
    const Int2 max = glm::clamp(corner + patch.Size(), Int2(0), image.Size());
    changes.push_back({min, max});
    if (changes.size() > kMostChanges) changes = {Area{Int2(0), size}};
}

}  // namespace Platform
