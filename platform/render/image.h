#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/resources.h"

namespace Platform {

/// Red, green, blue and straight alpha, in sRGB.
using Pixel = glm::u8vec4;

inline Pixel ToPixel(const Color& color) {
    return Pixel(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline Color ToColor(Pixel pixel) {
    const Vec4 channels = Vec4(pixel) / 255.0f;
    return {channels.r, channels.g, channels.b, channels.a};
}

/// Pixels in memory, row after row from the bottom left.
class Image {
public:
    /// Pixels along either side. A file that claims more is taken for damaged.
    static constexpr int kLargestSide = 8192;
    static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".png"};

    Image() = default;
    explicit Image(Int2 size, Pixel fill = Pixel(0));

    // Each of these throws a `DataError` for a damaged file.
    static Asset<Image> Load(const ResourceFile& file);
    static Image FromPng(std::string_view bytes);
    static Image FromSvg(std::string_view text);

    /// The bytes of a PNG file.
    std::string ToPng() const;
    /// Throws when the file cannot be written.
    void SavePng(const Path& file) const;

    Int2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[Place(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Place(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Copies `source` with its bottom left corner at `corner`. What does not fit is left out.
    void Paste(const Image& source, Int2 corner);

private:
    std::size_t Place(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }

    Int2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Platform
