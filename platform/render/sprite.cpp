/*
 * Reads a picture's header when it is loaded, but decodes its pixels only at the first call of
 * `Region`.
 */
#include "platform/render/sprite.h"

namespace Platform {

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    return std::make_shared<Sprite>(file, file.Contents());
}

Sprite::Sprite(Asset<Texture> texture, std::string name)
    : name(std::move(name)), header{.Size = texture->Size()}, region{std::move(texture)} {}

// Members are initialised in the order of their declaration: `fileName` before `IsSvg` reads it,
// and `contents` moved only after the header was read from it.
Sprite::Sprite(const ResourceFile& file, std::string contents)
    : name(file.Location.stem()),
      fileName(file.Name),
      header(IsSvg() ? ImageHeader::OfSvg(contents) : ImageHeader::OfPng(contents)),
      contents(std::move(contents)) {}

const TextureRegion& Sprite::Region() const {
    if (region.Texture) return region;
    const std::string file = std::exchange(contents, {});
    Image image;
    try {
        image = IsSvg() ? Image::FromSvg(file) : Image::FromPng(file);
    } catch (const DataError& error) {
        Log::Error("{}", error.Within(fileName).what());
    }
    // After a decoding error, the empty image is added instead.
    return region = Atlas::Shared().Add(image);
}

}  // namespace Platform
