/*
 * Breaks shaped pieces into lines, finds a font size at which they fit, and places their glyphs in
 * a mesh. SetText fills the pieces, Arrange tries sizes through FitsAt, which rebuilds the lines
 * each time, and the measuring and drawing methods read what the last try left behind. Lines hold
 * indices into the pieces, so Arrange has to run again after SetText before anything else is
 * asked.
 */
#include "platform/ui/fonts/text_block.h"

#include "platform/ui/fonts/typeface.h"

namespace Platform::UI {
namespace {

/// Ems from the baseline up to the middle of a line, chosen so that capitals and digits look centred.
constexpr float kMiddleHeight = 0.37f;
/// Fitting shrinks in steps, so that labels come to share sizes, and their glyphs.
constexpr float kShrinkStep = 0.93f;
/// Keeps rounding from wrapping a text whose rectangle was made to its measure.
constexpr float kSlack = 1.001f;
/// Pixels to the em. Larger text is magnified.
constexpr int kLargestRaster = 192;

}  // namespace

void TextBlock::SetText(std::string_view text, Markup markup, Typeface* textTypeface) {
    typeface = textTypeface;
    Shape(text, markup, pieces, typeface ? *typeface : Typeface::Current());
}

void TextBlock::Arrange(const TextStyle& textStyle, Vec2 room) {
    style = textStyle;
    for (int axis = 0; axis < 2; ++axis)
        room[axis] = room[axis] > 0 ? room[axis] * kSlack : std::numeric_limits<float>::infinity();
    // Without Fit the loop ends after one try. With a Size of 48 and a MinSize of 16 it tries 48,
    // 44.64 and so on, and ends at exactly 16 if nothing larger fits. The sixteenth keeps a
    // MinSize of 0 from drawing out the search.
    const float smallest = style.Fit ? std::max(style.MinSize, style.Size / 16) : style.Size;
    for (float size = style.Size; !FitsAt(size, room) && size > smallest;)
        size = std::max(size * kShrinkStep, smallest);
}

Vec2 TextBlock::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width);
    return Vec2(width, static_cast<float>(lines.size()) * style.LineHeight) * fontSize;
}

std::vector<std::string> TextBlock::Lines() {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        std::string& text = texts.emplace_back();
        for (const Piece* piece : LeftToRight(line)) text += piece->Cluster.Text;
    }
    return texts;
}

float TextBlock::WidthBefore(std::size_t offset) const {
    float width = 0;
    for (const Piece& piece : pieces) width += piece.Offset < offset ? piece.Advance : 0;
    return width * fontSize;
}

void TextBlock::ForEachPlaced(const Rect& rect, auto visit) {
    const Vec2 fractions = FractionsOf(style.Align);
    const float lineHeight = style.LineHeight * fontSize;
    const float top = rect.Max.y - (rect.Size().y - Size().y) * (1 - fractions.y);
    // The baseline lies 0.37 em below the middle of the line: at a font size of 48 and a line
    // height of 1.25, 30 + 17.76 units below the top.
    Vec2 pen{0, top - lineHeight / 2 - kMiddleHeight * fontSize};
    for (const Line& line : lines) {
        pen.x = rect.Min.x + (rect.Size().x - line.Width * fontSize) * fractions.x;
        for (const Piece* piece : LeftToRight(line)) {
            if (!piece->IsSpace()) visit(*piece, pen);
            pen.x += piece->Advance * fontSize;
        }
        pen.y -= lineHeight;
    }
}

void TextBlock::AddTo(QuadMesh& mesh, const Rect& rect, Color color, float density) {
    if (fontSize <= 0) return;
    const int wanted = std::max(RoundToInt(fontSize * density), 1);
    const int pixels = std::min(wanted, kLargestRaster);
    // A font size of 100 at density 3 wants 300 pixels but is rasterised at 192, so each pixel
    // spans 300 / 192 / 3 = 0.52 units and the em still measures 100.
    const float unitsPerPixel = static_cast<float>(wanted) / static_cast<float>(pixels) / density;
    mesh.SnapsToPixels = pixels == wanted;
    Typeface& glyphs = typeface ? *typeface : Typeface::Current();

    const auto add = [&](const Piece& piece, Vec2 pen, float outline, Color tint) {
        const Glyph& glyph = glyphs.GlyphOf(piece.Cluster, pixels, outline);
        const Rect box{pen + glyph.Box.Min * unitsPerPixel, pen + glyph.Box.Max * unitsPerPixel};
        mesh.AddRect(box, glyph.Region, tint.WithAlpha(tint.A * color.A));
    };
    // All outlines go first, so that none covers the letter before it.
    const float outline = std::min(style.Outline / style.Size, 0.5f) * static_cast<float>(pixels);
    if (outline > 0)
        ForEachPlaced(rect, [&](const Piece& piece, Vec2 pen) { add(piece, pen, outline, style.OutlineColor); });
    // The alpha of `color` is multiplied in by `add`, so it is left out here, or it would count
    // twice.
    ForEachPlaced(rect,
                  [&](const Piece& piece, Vec2 pen) { add(piece, pen, 0, piece.Tint.value_or(color.WithAlpha(1))); });
}

bool TextBlock::BreakLines(float widthInEms) {
    lines.clear();
    bool areWordsWhole = true;
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        if (piece.MayStartLine) lastBreak = i;
        width += piece.Advance;
        // A line takes at least one piece, however narrow the room, or the loop would never
        // advance.
        const bool overflows = width > widthInEms && i > begin && !piece.IsSpace();
        if (!overflows && !piece.IsLineFeed()) {
            ++i;
            continue;
        }
        if (!piece.IsLineFeed()) {
            areWordsWhole &= lastBreak > begin;
            // With pieces one em wide and room for 4, "aa bb" overflows at the last b and goes
            // back to the first, so that "bb" is measured again on the next line.
            if (lastBreak > begin) i = lastBreak;
        }
        AddLine(begin, i);
        begin = piece.IsLineFeed() ? ++i : i;
        width = 0;
    }
    // A text that ends in a line feed gets an empty last line; an empty text has no lines.
    if (!pieces.empty()) AddLine(begin, pieces.size());
    return areWordsWhole;
}

void TextBlock::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && pieces[end - 1].IsSpace()) --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += pieces[i].Advance;
    lines.push_back({begin, end, width});
}

bool TextBlock::FitsAt(float size, Vec2 room) {
    fontSize = size;
    const bool areWordsWhole = BreakLines(style.Wrap ? room.x / size : std::numeric_limits<float>::infinity());
    // The space between lines is no part of the letters, so a single line may use it up.
    const float height = lines.size() == 1 ? size : Size().y;
    return fits = areWordsWhole && Size().x <= room.x && height <= room.y;
}

// Numbers are turned first and then turned back with the text around them: levels 1 1 2 2 for A B
// 1 2 give A B 2 1, then 1 2 B A. The result is a buffer that the next call overwrites.
const std::vector<const Piece*>& TextBlock::LeftToRight(const Line& line) {
    order.clear();
    for (std::size_t i = line.Begin; i < line.End; ++i) order.push_back(&pieces[i]);
    for (const int level : {2, 1}) {
        const auto turns = [&](const Piece* piece) { return piece->Level >= level; };
        for (auto run = order.begin(); run != order.end();) {
            const auto begin = std::find_if(run, order.end(), turns);
            run = std::find_if_not(begin, order.end(), turns);
            std::reverse(begin, run);
        }
    }
    return order;
}

}  // namespace Platform::UI
