#pragma once

#include "platform/render/atlas.h"
#include "platform/render/image_header.h"

namespace Platform {

/// A picture for the interface or the world. Its pixels are not worked out until it is first drawn.
class Sprite {
public:
    static constexpr auto kExtensions = Image::kExtensions;
    static Asset<Sprite> Load(const ResourceFile& file);

    /// Shows the whole of `texture`.
    explicit Sprite(Asset<Texture> texture, std::string name = {});
    Sprite(const ResourceFile& file, std::string contents);

    /// The file's name without folder and extension.
    const std::string& Name() const { return name; }
    /// Pixels.
    Vec2 Size() const { return header.Size; }
    /// Pixels that do not stretch when it is sliced: left, bottom, right, top.
    Vec4 Border() const { return header.Border; }
    /// The point that stands at a sprite renderer's position, in fractions of the size.
    Vec2 Pivot() const { return header.Pivot; }
    float PixelsPerUnit() const { return header.PixelsPerUnit; }

    /// Where its pixels are. Ask only when drawing: the first call rasterises it into the shared atlas.
    const TextureRegion& Region() const;

private:
    bool IsSvg() const { return fileName.ends_with(".svg"); }

    std::string name;
    std::string fileName;
    ImageHeader header;
    mutable std::string contents;  ///< The file, until it has been rasterised.
    mutable TextureRegion region;
};

}  // namespace Platform
