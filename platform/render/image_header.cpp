/*
 * Reads the size of an image from the first bytes of a PNG, or the size and layout hints from the
 * root tag of an SVG. Both paths first look for the file's end marker, so that a truncated file is
 * refused, and finish in Checked, which limits the size. For SVG, Attribute finds the quoted text
 * and Numbers parses it, keeping the given fallback when the attribute is absent.
 */
#include "platform/render/image_header.h"

#include <charconv>

#include "platform/render/image.h"

namespace Platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngWidthOffset = 16;

// The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. `offset` must not lie beyond the end, or substr
// throws; OfPng checks the length first.
float BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<float>(number);
}

/// Empty when `tag` has no such attribute.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The space required before the name keeps `width` from matching inside `stroke-width`. The
    // value ends at the same kind of quote that opened it.
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
    }
    return {};
}

/// An attribute of `N` numbers, or of one that stands for all.
template <int N>
glm::vec<N, float> Numbers(std::string_view tag, std::string_view name, glm::vec<N, float> numbers) {
    // For four numbers, "8" gives 8, 8, 8, 8 and "1 2 3 4" gives each its own, while "1 2" throws.
    // Only one "px" at the very end is dropped, so other units such as "50%" are refused.
    std::string_view text = Attribute(tag, name);
    if (text.ends_with("px")) text.remove_suffix(2);
    int count = 0;
    while (text.find_first_not_of(" ,") != text.npos) {
        text.remove_prefix(text.find_first_not_of(" ,"));
        float number = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (problem != std::errc() || !std::isfinite(number) || count == N)
            throw DataError("{}: expected {} plain number(s)", name, N);
        numbers[count++] = number;
        text.remove_prefix(end - text.data());
    }
    if (count == 1) return glm::vec<N, float>(numbers[0]);
    if (count != 0 && count != N) throw DataError("{}: expected {} numbers", name, N);
    // Reached with no numbers read, when this is still the fallback, or with all N.
    return numbers;
}

float Number(std::string_view tag, std::string_view name, float fallback) {
    return Numbers<1>(tag, name, glm::vec1(fallback)).x;
}

ImageHeader Checked(const ImageHeader& header) {
    if (!Rect{Vec2(1), Vec2(Image::kLargestSide)}.Contains(header.Size))
        throw DataError("an image cannot be {}x{} pixels", header.Size.x, header.Size.y);
    if (header.PixelsPerUnit <= 0) throw DataError("data-pixels-per-unit: expected more than 0");
    return header;
}

}  // namespace

ImageHeader ImageHeader::OfPng(std::string_view bytes) {
    // The length covers the width and the height, four bytes each.
    if (!bytes.starts_with(kPngSignature) || bytes.rfind("IEND") == bytes.npos || bytes.size() < kPngWidthOffset + 8)
        throw DataError("the file is not a whole PNG image");
    return Checked({.Size = {BigEndianAt(bytes, kPngWidthOffset), BigEndianAt(bytes, kPngWidthOffset + 4)}});
}

ImageHeader ImageHeader::OfSvg(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos || text.find("</svg>", start) == text.npos)
        throw DataError("the file is not a whole SVG image");
    const std::string_view root = text.substr(start, text.find('>', start) - start);

    ImageHeader header;
    const Vec4 viewBox = Numbers<4>(root, "viewBox", Vec4(0));
    // Without `width` and `height`, a view box of "0 0 24 24" gives 24x24. With neither, the size
    // is 0 and Checked throws.
    header.Size = {Number(root, "width", viewBox.z), Number(root, "height", viewBox.w)};
    header.Border = Numbers<4>(root, "data-border", header.Border);
    header.Pivot = Numbers<2>(root, "data-pivot", header.Pivot);
    header.PixelsPerUnit = Number(root, "data-pixels-per-unit", header.PixelsPerUnit);
    return Checked(header);
}

}  // namespace Platform
