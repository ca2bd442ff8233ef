#pragma once

#include "platform/ui/anchoring.h"
#include "platform/ui/drawing/quad_mesh.h"
#include "platform/ui/fonts/shaping.h"

namespace Platform::UI {

/// How a text is set. Lengths are in the units of its rectangle.
struct TextStyle {
    float Size = 48;  ///< Of the em.
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    bool Fit = true;  ///< It shrinks, down to `MinSize`, until it fits its rectangle.
    float MinSize = 16;
    float LineHeight = 1.25f;  ///< Ems.
    float Outline = 0;         ///< At the full size; it shrinks with the text.
    Color OutlineColor = Color::Hex(0x4A2C22);

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. It keeps its memory from one text to the next.
class TextBlock {
public:
    /// Without a `typeface`, the shared fonts set it.
    void SetText(std::string_view text, Markup markup, Typeface* typeface = nullptr);
    /// Breaks the lines for a rectangle of `room`, in which a side of 0 sets no limit.
    void Arrange(const TextStyle& textStyle, Vec2 room);

    // These tell of the last arrangement.
    float FontSize() const { return fontSize; }
    /// False when the text, at the smallest size that fitting allows, still cut a word or went out of its room.
    bool Fits() const { return fits; }
    Vec2 Size() const;
    /// The clusters of each line, from left to right.
    std::vector<std::string> Lines();
    /// From the start of the first line to the cluster at byte `offset`.
    float WidthBefore(std::size_t offset) const;
    /// `density` is pixels to a unit.
    void AddTo(QuadMesh& mesh, const Rect& rect, Color color, float density);

private:
    /// A stretch of the pieces, without the spaces at its end.
    struct Line {
        std::size_t Begin, End;
        float Width;  ///< Ems.
    };

    /// False when a word had to be cut.
    bool BreakLines(float widthInEms);
    void AddLine(std::size_t begin, std::size_t end);
    bool FitsAt(float size, Vec2 room);
    const std::vector<const Piece*>& LeftToRight(const Line& line);
    /// Calls `visit(piece, pen)` for every piece with ink.
    void ForEachPlaced(const Rect& rect, auto visit);

    std::vector<Piece> pieces;
    std::vector<Line> lines;
    std::vector<const Piece*> order;
    Typeface* typeface = nullptr;  ///< Of the last text; none for the shared fonts.
    TextStyle style;
    float fontSize = 0;
    bool fits = true;
};

}  // namespace Platform::UI
