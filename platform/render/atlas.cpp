/*
 * Packs small images into shared square pages and returns the page with the image's corners as
 * fractions of its side. A page fills from the top in shelves, rows of fixed height that grow
 * sideways. Images too large to pack get a texture of their own.
 */
#include "platform/render/atlas.h"

namespace Platform {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPackedArea = 512 * 512;
/// Cells lie on a grid as coarse as the smallest mipmap, and repeat their edge, so that neighbours never bleed in.
constexpr int kGrid = 8;
constexpr int kGutter = kGrid / 2;

Image WithGutter(const Image& image, Int2 cellSize) {
    Image cell(cellSize);
    for (int y = 0; y < cellSize.y; ++y) {
        const int row = std::clamp(y - kGutter, 0, image.Height() - 1);
        for (int x = 0; x < cellSize.x; ++x)
            cell.At(x, y) = image.At(std::clamp(x - kGutter, 0, image.Width() - 1), row);
    }
    return cell;
}

}  // namespace

TextureRegion Atlas::Add(const Image& image) {
    // An empty image has no edge pixels to repeat, so a single-pixel one takes its place.
    if (image.IsEmpty()) return Add(Image(Int2(1)));
    // Adds a gutter on both sides and rounds up to the grid: a width of 10 becomes 18, then 25 / 8
    // * 8 = 24.
    const Int2 cellSize = (image.Size() + 2 * kGutter + kGrid - 1) / kGrid * kGrid;
    if (image.Width() * image.Height() > kLargestPackedArea || std::max(cellSize.x, cellSize.y) > kPageSide)
        return {std::make_shared<Texture>(image, Texture::Mipmaps::Yes)};

    Shelf& shelf = ShelfFor(cellSize);
    shelf.page->Paste(WithGutter(image, cellSize), shelf.next);
    const Vec2 corner = shelf.next + kGutter;
    shelf.next.x += cellSize.x;
    return {shelf.page, {corner / float{kPageSide}, (corner + Vec2(image.Size())) / float{kPageSide}}};
}

const TextureRegion& Atlas::White() {
    if (!white.Texture) white = Add(Image(Int2(1), Pixel(255)));
    return white;
}

Atlas::Shelf& Atlas::ShelfFor(Int2 cellSize) {
    for (Shelf& shelf : shelves) {
        // A shelf 48 high takes cells from 32 to 48, so at most a third of its height is wasted.
        const bool isSnug = cellSize.y <= shelf.height && cellSize.y * 3 >= shelf.height * 2;
        if (isSnug && shelf.next.x + cellSize.x <= kPageSide) return shelf;
    }
    // Without shelves the top counts as the page's end, so the test below fails before it reads
    // back() and a first page is made.
    const int top = shelves.empty() ? kPageSide : shelves.back().next.y + shelves.back().height;
    if (top + cellSize.y <= kPageSide) return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, cellSize.y});

    const auto page = std::make_shared<Texture>(Image(Int2(kPageSide)), Texture::Mipmaps::Yes);
    return shelves.emplace_back(Shelf{page, Int2(0), cellSize.y});
}

}  // namespace Platform
