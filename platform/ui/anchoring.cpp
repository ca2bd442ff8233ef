/*
 * Reads insets and anchor areas from the short and long forms that layouts are written in.
 */
#include "platform/ui/anchoring.h"

namespace Platform {
namespace {

const std::pair<std::string_view, Rect> kStretchedAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},         {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},     {"RightEdge", {{1, 0}, {1, 1}}}, {"Row", {{0, 0.5f}, {1, 0.5f}}},
    {"Column", {{0.5f, 0}, {0.5f, 1}}},
};

// A value that is no string is read as two corners. Names of lines and areas are tried before the
// nine places, so "Top" becomes the point (0.5, 1) but "TopEdge" the line from (0, 1) to (1, 1).
Rect AnchorArea(const Json& json) {
    if (!json.IsString()) return FromJson<Rect>(json);
    for (const auto& [name, area] : kStretchedAnchors) {
        if (name == json.AsString()) return area;
    }
    return UI::Anchoring::At(FromJson<UI::Alignment>(json)).Area;
}

}  // namespace

void Codec<UI::Insets>::Read(const Json& json, UI::Insets& value, const ReadContext&) {
    const bool isPair = !json.IsNumber() && json.AsArray().size() == 2;
    // [10, 20] becomes 10, 20, 10, 20: 10 at both sides, 20 at top and bottom.
    const Vec4 edges = isPair ? Vec4(FromJson<Vec2>(json), FromJson<Vec2>(json)) : FromJson<Vec4>(json);
    value = {edges[0], edges[1], edges[2], edges[3]};
}

void Codec<UI::Anchoring>::Read(const Json& json, UI::Anchoring& value, const ReadContext&) {
    value.Area = AnchorArea(json);
}

}  // namespace Platform
