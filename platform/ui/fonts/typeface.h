#pragma once

#include <map>

#include "platform/render/atlas.h"
#include "platform/ui/fonts/font.h"

namespace Platform::UI {

/// A cluster that is ready to be drawn.
struct Glyph {
    TextureRegion Region;  ///< Without a texture when the cluster has no ink.
    Rect Box;              ///< Pixels from the pen.
};

/// One font file and how much to thicken it: a line of "settings/fonts", or the face of a label of its own, as
/// `{"File": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf"}`. The file picks the face and its weight.
struct FontAsset {
    std::string File;
    float Thicken = 0;  ///< Ems added around every stroke and between letters, for a font that is not bold enough.

    void Describe(Fields& fields) { fields("File", File)("Thicken", Thicken); }
    bool operator==(const FontAsset&) const = default;
};

/// The fonts of "settings/fonts" taken as one, with bounded caches of what they have measured and rasterised; or a
/// font of a label's own, which leaves the characters it lacks to those.
class Typeface {
public:
    /// The shared fonts.
    static Typeface& Current() { return Engine::Local<Typeface>(); }
    /// The shared fonts for an empty `font`; otherwise `font` before them, opened once in a run.
    static Typeface& Of(const Asset<FontAsset>& font);

    Typeface();
    Typeface(const FontAsset& font, Typeface& fallback);

    /// Whether some font has the character, which would otherwise be drawn as U+FFFD.
    bool Has(char32_t character);
    /// How far the pen moves, in ems. A cluster that no font has is measured and drawn as U+FFFD.
    float Advance(const Cluster& cluster);
    /// Ems to add to the advance of `left` when `right` follows it.
    float Kerning(const Cluster& left, const Cluster& right);
    /// `size` is pixels to the em, `outline` pixels added around every stroke. Valid until the next call.
    const Glyph& GlyphOf(const Cluster& cluster, int size, float outline);

private:
    struct Settings {
        std::vector<FontAsset> Fonts;

        void Describe(Fields& fields) { fields("Fonts", Fonts); }
    };
    struct Member {
        FontAsset Setting;
        std::unique_ptr<Font> Opened;
        bool WasTried = false;
    };
    using GlyphKey = std::tuple<Cluster, int, int>;

    /// The first font that has the character, opening the fonts on the way. Null when none has it.
    Member* FirstWith(char32_t character);
    /// The first font that has the cluster, which is replaced when none has. Null when even that cannot be drawn.
    Member* FontFor(Cluster& cluster);
    Glyph Rasterise(Cluster cluster, int size, float outline, Atlas& atlas);

    /// Whether the fallback draws the character rather than these fonts.
    bool LeavesOut(char32_t character) { return fallback && !FirstWith(character); }

    std::vector<Member> members;
    Typeface* fallback = nullptr;  ///< Has what the members lack; none for the shared fonts.
    std::map<Cluster, float> advances;
    /// The first glyphs of a run go into the shared atlas, where they are drawn in one go with the sprites. That keeps
    /// them for good, so the rest go into an atlas that is dropped whenever it has taken as much again.
    std::map<GlyphKey, Glyph> keptGlyphs, passingGlyphs;
    Atlas passingAtlas;
    int keptPixels = 0, passingPixels = 0;
};

}  // namespace Platform::UI
