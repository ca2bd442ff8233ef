#pragma once

#include <optional>
#include <vector>

#include "platform/ui/fonts/font.h"

namespace Platform::UI {

class Typeface;

/// A cluster in its place in a text.
struct Piece {
    UI::Cluster Cluster;
    std::optional<Color> Tint;  ///< From a colour tag.
    std::size_t Offset = 0;     ///< Of its first byte in the text.
    float Advance = 0;          ///< Ems.
    int Level = 0;              ///< How many times the direction of reading has turned: odd runs from right to left.
    bool MayStartLine = false;

    bool IsSpace() const { return Cluster.First == ' '; }
    bool IsLineFeed() const { return Cluster.First == '\n'; }
};

/// Whether `<color=#RRGGBB>` and `</color>` colour the text between them, or are shown as they stand.
enum class Markup { Tags, None };

/// Replaces `pieces` by those of `text`, measured in `typeface`, in reading order. Bytes that are not UTF-8 become
/// U+FFFD.
void Shape(std::string_view text, Markup markup, std::vector<Piece>& pieces, Typeface& typeface);

}  // namespace Platform::UI
