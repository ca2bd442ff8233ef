/*
 * Keeps a GL copy of each texture in step with its pixels in memory. Binding fetches or creates
 * the copy, allocates storage when the size differs, and then uploads the changed areas, each
 * premultiplied and shrunk level by level. The helpers work on whichever texture is bound, so
 * BindTexture binds the copy before it calls them. Render textures skip all this, since their
 * pixels are already on the graphics side.
 */
#include "platform/render/gl/textures.h"

#include <bit>

#include "platform/render/gl/render_target.h"

namespace Platform::Gl {
namespace {

/// Down to an eighth, which is as far as the cells of an atlas stay apart.
constexpr int kMostLevels = 4;

struct TextureCopy {
    explicit TextureCopy(const Context& context) : object(context) {}

    TextureObject object;
    // Differs from the size of any texture that has pixels, so the first bind allocates.
    Int2 size{0};
    int levels = 1;
    bool repeats = false;
    std::vector<Pixel> staging;
};

// Packs the area tightly and premultiplies it with rounding: 200 at alpha 128 becomes (25600 +
// 127) / 255 = 100.
void Stage(const Image& image, const Texture::Area& area, std::vector<Pixel>& staging) {
    staging.resize(static_cast<std::size_t>(area.Max.x - area.Min.x) * (area.Max.y - area.Min.y));
    auto staged = staging.begin();
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        for (int x = area.Min.x; x < area.Max.x; ++x) {
            const Pixel& pixel = image.At(x, y);
            *staged++ = pixel.a == 255 ? pixel : Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
        }
    }
}

/// Shrinks pixels of `size` in place to half of it.
void Halve(std::vector<Pixel>& pixels, Int2 size) {
    // `size` is the size before halving. Working in place is possible because each result lands at
    // or before the pixels it was made from, which are not read again.
    const auto at = [&](int x, int y) { return glm::ivec4(pixels[y * size.x + x]); };
    auto halved = pixels.begin();
    // An odd last row or column is dropped, as the size of the next level is rounded down too.
    for (int y = 0; y + 1 < size.y; y += 2) {
        for (int x = 0; x + 1 < size.x; x += 2)
            *halved++ = (at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4;
    }
}

/// Makes the mipmaps here, because the driver would redo a whole atlas page for each new glyph.
void Upload(TextureCopy& copy, const Image& image, Texture::Area area) {
    // A pixel of the smallest level covers `grid` pixels a side, so the area grows to whole cells.
    // With 4 levels the grid is 8, and a span from 5 to 14 becomes 0 to 16, giving widths of 16,
    // 8, 4 and 2. At the image's edge it is cut to the image.
    const int grid = 1 << (copy.levels - 1);
    area = {area.Min / grid * grid, glm::min((area.Max + grid - 1) / grid * grid, image.Size())};
    Stage(image, area, copy.staging);
    for (int level = 0; level < copy.levels; ++level) {
        const Int2 corner = area.Min >> level;
        const Int2 size = (area.Max - area.Min) >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        copy.staging.data());
        if (level + 1 < copy.levels) Halve(copy.staging, size);
    }
}

void ApplySampling(TextureCopy& copy, const Texture& texture) {
    copy.repeats = texture.Repeats;
    SetSampling(copy.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                copy.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Allocate(TextureCopy& copy, const Texture& texture) {
    copy.size = texture.Size();
    const auto shortSide = static_cast<unsigned>(std::min(copy.size.x, copy.size.y));
    // Stops before the short side would reach zero: 5 pixels have a bit width of 3, for sides of
    // 5, 2 and 1.
    copy.levels = texture.HasMipmaps() ? std::clamp<int>(std::bit_width(shortSide), 1, kMostLevels) : 1;
    // Without this limit GL would expect levels down to a single pixel and treat the texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, copy.levels - 1);
    for (int level = 0; level < copy.levels; ++level) {
        const Int2 size = copy.size >> level;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    ApplySampling(copy, texture);
}

}  // namespace

void BindTexture(const Context& context, const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture))
        return glBindTexture(GL_TEXTURE_2D, RenderTarget::Of(context, *target).ColorTexture());

    auto& copy = texture.Gpu.In<TextureCopy>(context.Lifetime(), context);
    glBindTexture(GL_TEXTURE_2D, copy.object);
    std::vector<Texture::Area> changes = texture.TakeChanges();
    if (copy.size != texture.Size()) {
        Allocate(copy, texture);
        // New storage has no contents, so the whole image replaces the list of changes.
        changes = {{Int2(0), copy.size}};
    }
    if (copy.repeats != texture.Repeats) ApplySampling(copy, texture);
    for (const Texture::Area& area : changes) Upload(copy, texture.Pixels(), area);
}

}  // namespace Platform::Gl
