#include "platform/ui/fonts/shaping.h"

#include "platform/base/unicode.h"
#include "platform/ui/fonts/scripts.h"
#include "platform/ui/fonts/typeface.h"

namespace Platform::UI {
namespace {

/// A longer cluster is cut, so that no text can ask for a huge glyph.
constexpr std::size_t kLongestCluster = 64;

using Unicode::Direction;

Direction DirectionOf(const Piece& piece) {
    return Unicode::DirectionOf(piece.Cluster.First);
}

/// Takes one character off the front of `text`.
Cluster TakeCharacter(std::string_view& text) {
    const char32_t taken = Unicode::TakeCharacter(text);
    const char32_t shown = taken == '\t' ? ' ' : taken;
    return {Unicode::Encode({&shown, 1}), shown};
}

/// The colour tags that are open at a point of a text.
class ColorTags {
public:
    std::optional<Color> Current() const { return depth > 0 ? std::optional(open[depth - 1]) : std::nullopt; }

    /// Takes a tag off the front of `text`, if it begins with one.
    bool Take(std::string_view& text) {
        constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        if (text.starts_with(kClosing) && depth > 0) {
            --depth;
        } else {
            if (!text.starts_with(kOpening) || depth == open.size()) return false;
            const std::string_view digits = text.substr(kOpening.size(), end - kOpening.size());
            const auto color = Color::Parse(digits.starts_with('#') ? std::string(digits) : fmt::format("#{}", digits));
            if (!color) return false;
            open[depth++] = *color;
        }
        text.remove_prefix(end + 1);
        return true;
    }

private:
    std::array<Color, 8> open;
    std::size_t depth = 0;
};

/// Whether `next`, which follows the character `last`, has to be drawn together with `cluster`.
bool Joins(const Cluster& cluster, char32_t last, char32_t next) {
    const auto isJoining = [](char32_t c) { return IsArabic(c) && Unicode::DirectionOf(c) == Direction::RightToLeft; };
    if (cluster.Text.size() >= kLongestCluster || cluster.First == '\n') return false;
    return (isJoining(cluster.First) && isJoining(next)) || Unicode::FormOneLetter(last, next);
}

void Split(std::string_view text, Markup markup, std::vector<Piece>& pieces) {
    ColorTags tags;
    char32_t last = 0;
    for (std::string_view left = text; !left.empty();) {
        if (markup == Markup::Tags && tags.Take(left)) continue;
        const std::size_t offset = text.size() - left.size();
        Cluster next = TakeCharacter(left);
        if (next.First < ' ' && next.First != '\n') continue;
        const char32_t before = std::exchange(last, next.First);
        if (!pieces.empty() && Joins(pieces.back().Cluster, before, next.First)) {
            pieces.back().Cluster.Text += next.Text;
        } else {
            pieces.push_back({std::move(next), tags.Current(), offset});
        }
    }
}

/// A sign, a decimal point or a per cent sign is read with the digits it touches.
bool BelongsToNumber(std::span<const Piece> paragraph, std::size_t index) {
    const auto isDigit = [&](std::size_t i) {
        return i < paragraph.size() && DirectionOf(paragraph[i]) == Direction::Number;
    };
    const auto isOneOf = [&](std::u32string_view signs) {
        return signs.find(paragraph[index].Cluster.First) != signs.npos;
    };
    const bool follows = index > 0 && isDigit(index - 1), precedes = isDigit(index + 1);
    return isDigit(index) || (isOneOf(U",./:") && follows && precedes) || (isOneOf(U"#$%+-") && (follows || precedes));
}

/// The heart of the bidirectional algorithm: letters and numbers get their levels, and what lies between two that are
/// read in the same direction follows them.
void AssignLevels(std::span<Piece> paragraph) {
    const auto isLetter = [](const Piece& piece) {
        return DirectionOf(piece) == Direction::LeftToRight || DirectionOf(piece) == Direction::RightToLeft;
    };
    const auto firstLetter = std::ranges::find_if(paragraph, isLetter);
    const int base = firstLetter != paragraph.end() && DirectionOf(*firstLetter) == Direction::RightToLeft ? 1 : 0;
    const auto levelOf = [&](bool rightToLeft) { return rightToLeft ? 1 : 2 * base; };

    bool wasRightToLeft = base == 1;
    std::size_t firstNeutral = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        Piece& piece = paragraph[i];
        piece.Level = base;
        const bool isNumber = BelongsToNumber(paragraph, i);
        if (!isNumber && !isLetter(piece)) continue;
        const bool rightToLeft = isNumber ? wasRightToLeft : DirectionOf(piece) == Direction::RightToLeft;
        for (; firstNeutral < i && rightToLeft == wasRightToLeft; ++firstNeutral)
            paragraph[firstNeutral].Level = levelOf(rightToLeft);
        piece.Level = isNumber && rightToLeft ? 2 : levelOf(rightToLeft);
        wasRightToLeft = rightToLeft;
        firstNeutral = i + 1;
    }
}

void Measure(std::span<Piece> paragraph, Typeface& typeface) {
    Piece* before = nullptr;
    for (Piece& piece : paragraph) {
        piece.Cluster.IsRightToLeft = piece.Level % 2 == 1;
        piece.Advance = typeface.Advance(piece.Cluster);
        if (before) {
            piece.MayStartLine = MayBreakBetween(before->Cluster.First, piece.Cluster.First);
            if (!before->Cluster.IsRightToLeft && !piece.Cluster.IsRightToLeft)
                before->Advance += typeface.Kerning(before->Cluster, piece.Cluster);
        }
        before = &piece;
    }
}

}  // namespace

void Shape(std::string_view text, Markup markup, std::vector<Piece>& pieces, Typeface& typeface) {
    pieces.clear();
    Split(text, markup, pieces);
    for (auto begin = pieces.begin(); begin != pieces.end();) {
        const auto end = std::find_if(begin, pieces.end(), std::mem_fn(&Piece::IsLineFeed));
        AssignLevels({begin, end});
        Measure({begin, end}, typeface);
        begin = end == pieces.end() ? end : end + 1;
    }
}

}  // namespace Platform::UI
