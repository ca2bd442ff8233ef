/*
 * Decodes PNG and SVG files into rows that run from the bottom up, and encodes them back to PNG.
 * SDL surfaces run from the top down, so both directions copy row by row through RowOf, which
 * turns the order round. Loading checks the header first and decodes afterwards, and saving
 * encodes everything in memory before the file is replaced.
 */
#include "platform/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/image_header.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Surfaces count their rows from the top.
Pixel* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 is row 3. The step is the pitch, because rows may end in
    // padding.
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) +
                                    std::ptrdiff_t{surface.h - 1 - y} * surface.pitch);
}

Image Decode(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*)) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(decoder(stream.get()), SDL_FreeSurface);
    if (!decoded) throw DataError("the image is damaged: {}", SDL_GetError());
    // Decoders return various formats; this one has the byte order of `Pixel`, so rows can be
    // copied as they are.
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) throw DataError("the image cannot be converted: {}", SDL_GetError());

    Image image({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) std::copy_n(RowOf(*surface, y), surface->w, &image.At(0, y));
    return image;
}

// The stream only points at `bytes`, which must outlive it. It can be written and closed, but no
// other operation is set up.
Stream StreamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

// Negative sides become 0. `this->size` is the limited size, already set because it is declared
// before `pixels`; the place just past the last row is the pixel count.
Image::Image(Int2 size, Pixel fill) : size(glm::max(size, 0)), pixels(Place(0, this->size.y), fill) {}

Asset<Image> Image::Load(const ResourceFile& file) {
    return std::make_shared<Image>(file.Name.ends_with(".svg") ? FromSvg(file.Contents()) : FromPng(file.Contents()));
}

Image Image::FromPng(std::string_view bytes) {
    ImageHeader::OfPng(bytes);  // Refuses an absurd size before the decoder allocates it.
    return Decode(bytes, IMG_LoadPNG_RW);
}

Image Image::FromSvg(std::string_view text) {
    ImageHeader::OfSvg(text);  // The rasteriser would accept a file that was cut short.
    return Decode(text, IMG_LoadSVG_RW);
}

std::string Image::ToPng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // An empty image has no first pixel for the copy below to point at.
    if (IsEmpty() || !surface) throw Error("An image of {}x{} pixels cannot be encoded", size.x, size.y);
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, RowOf(*surface, y));

    std::string bytes;
    // The 0 leaves closing to the `Stream`, which lasts until the end of this condition.
    if (IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0)
        throw Error("The image cannot be encoded: {}", SDL_GetError());
    return bytes;
}

void Image::SavePng(const Path& file) const {
    if (const std::error_code problem = Files::Replace(std::filesystem::absolute(file), ToPng()))
        throw Error("{} cannot be written: {}", file.string(), problem.message());
}

// Clips to the overlap: a source 5 wide at x = -2 fills columns 0 to 2 from its own columns 2 to
// 4. Without an overlap nothing is copied.
void Image::Paste(const Image& source, Int2 corner) {
    const Int2 from = glm::max(corner, 0);
    const Int2 to = glm::min(corner + source.size, size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y)
        std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
}

}  // namespace Platform
