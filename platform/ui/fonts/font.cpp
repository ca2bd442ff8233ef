#include "platform/ui/fonts/font.h"

#include <SDL_ttf.h>

#include "platform/ui/fonts/scripts.h"

namespace Platform::UI {
namespace {

/// Widths come in whole pixels, so they are taken at a size at which that does not matter.
constexpr int kMeasuringSize = 512;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Counting rows from the top.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int row) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return pixels[row * (surface.pitch / 4) + x] >> 24;
}

/// The inked part of `surface`, in which the pen stands at `pen`, counting from the top left.
ClusterImage Trimmed(const SDL_Surface& surface, Int2 pen) {
    Extent<Int2> ink{{surface.w, surface.h}, Int2(-1)};
    for (int row = 0; row < surface.h; ++row) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, row) > 0) ink = ink.Including({x, row});
        }
    }
    if (ink.Max.x < 0) return {};
    Platform::Image image(ink.Size() + 1);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = {255, 255, 255, AlphaAt(surface, ink.Min.x + x, ink.Max.y - y)};
    }
    return {std::move(image), {ink.Min.x - pen.x, pen.y - ink.Max.y - 1}};
}

/// Inks a disc of `radius` around a pixel, with a soft edge.
void Dab(Platform::Image& image, Int2 middle, float radius, int reach) {
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            std::uint8_t& alpha = image.At(middle.x + x, middle.y + y).a;
            if (alpha == 255) continue;
            alpha = std::max(alpha, static_cast<std::uint8_t>(255 * Clamp01(radius - glm::length(Vec2(x, y)))));
        }
    }
}

}  // namespace

// The library's own outlines come in whole pixels only, which is too coarse for small text.
ClusterImage ClusterImage::Thickened(float radius) const {
    if (Pixels.IsEmpty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    // One more pixel stays clear, so that the edge is smooth when the image is magnified or turned.
    const int rim = reach + 1;
    Platform::Image thick(Pixels.Size() + 2 * rim, Pixel(255, 255, 255, 0));
    for (int y = 0; y < Pixels.Height(); ++y) {
        for (int x = 0; x < Pixels.Width(); ++x) {
            const float ink = static_cast<float>(Pixels.At(x, y).a) / 255;
            if (ink > 0) Dab(thick, Int2(x, y) + rim, ink + radius * std::min(4 * ink, 1.f), reach);
        }
    }
    return {std::move(thick), Corner - rim};
}

struct Font::Face {
    Face() { TTF_Init(); }
    ~Face() {
        TTF_CloseFont(Handle);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Handle = nullptr;
};

Font::Font(const Path& file) : face(std::make_unique<Face>()), currentSize(kMeasuringSize) {
    face->Handle = TTF_OpenFont(file.c_str(), currentSize);
    if (!face->Handle) throw DataError("the font {} cannot be read: {}", file.string(), TTF_GetError());
    TTF_SetFontHinting(face->Handle, TTF_HINTING_NONE);
    if (WidthOf(" ") == 0) throw DataError("the font {} is damaged: it has no space", file.string());
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(face->Handle, character) != 0;
}

float Font::Advance(const Cluster& cluster) {
    const std::string padded = Prepare(cluster, kMeasuringSize);
    return static_cast<float>(WidthOf(padded) - WidthOf("  ")) / kMeasuringSize;
}

ClusterImage Font::Rasterise(const Cluster& cluster, int size) {
    const std::string padded = Prepare(cluster, size);
    const Surface surface(TTF_RenderUTF8_Blended(face->Handle, padded.c_str(), {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    // A letter that is taller than the font's ascent pushes the baseline down.
    int top = 0;
    TTF_GlyphMetrics32(face->Handle, cluster.First, nullptr, nullptr, nullptr, &top, nullptr);
    return Trimmed(*surface, {WidthOf(" "), std::max(TTF_FontAscent(face->Handle), top)});
}

std::string Font::Prepare(const Cluster& cluster, int size) {
    if (std::exchange(currentSize, size) != size) TTF_SetFontSize(face->Handle, size);
    TTF_SetFontDirection(face->Handle, cluster.IsRightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(face->Handle, IsArabic(cluster.First) ? "Arab" : IsThai(cluster.First) ? "Thai" : "Latn");
    return " " + cluster.Text + " ";
}

int Font::WidthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(face->Handle, text.c_str(), &width, nullptr);
    return width;
}

}  // namespace Platform::UI
