/*
 * Measures clusters and supplies their glyphs, using the first member font that has the cluster's
 * first character, and caches the results. A typeface for a label's own font passes the characters
 * it leaves out to its fallback, the shared typeface. New glyphs go to the shared atlas until the
 * typeface's budget is spent, and then to a passing atlas that is replaced when full. Advances and
 * glyph images both add a font's Thicken, so spacing and strokes grow together.
 */
#include "platform/ui/fonts/typeface.h"

#include "platform/base/unicode.h"
#include "platform/ui/fonts/scripts.h"

namespace Platform::UI {
namespace {

constexpr std::size_t kMostAdvances = 8192;
/// Of atlas, for the kept glyphs and again for the passing ones.
constexpr int kPixelBudget = 2'000'000;
/// What the atlas leaves free around a glyph, along each side.
constexpr float kCellMargin = 12;
constexpr float kOutlineStepsPerPixel = 4;

float LetterCount(const Cluster& cluster) {
    return static_cast<float>(std::ranges::count_if(cluster.Text, StartsCharacter));
}

// A glyph of 20 by 30 pixels counts as 32 * 42 = 1344.
int PixelsOf(const Glyph& glyph) {
    const Vec2 cell = glyph.Box.Size() + kCellMargin;
    return RoundToInt(cell.x * cell.y);
}

/// The typefaces of labels' own fonts, by font.
struct OwnTypefaces {
    // The pointers keep the typefaces in place when the vector grows, since Of hands out
    // references to them.
    std::vector<std::pair<FontAsset, std::unique_ptr<Typeface>>> Opened;
};

}  // namespace

Typeface& Typeface::Of(const Asset<FontAsset>& font) {
    Typeface& shared = Current();
    if (!font) return shared;
    auto& opened = Engine::Local<OwnTypefaces>().Opened;
    const auto known = std::ranges::find(opened, *font, [](const auto& entry) { return entry.first; });
    if (known != opened.end()) return *known->second;
    return *opened.emplace_back(*font, std::make_unique<Typeface>(*font, shared)).second;
}

Typeface::Typeface(const FontAsset& font, Typeface& fallback) : fallback(&fallback) {
    members.push_back({font});
}

Typeface::Typeface() {
    const Asset<Settings> settings = LoadAsset<Settings>("settings/fonts");
    if (!settings) return;
    for (const FontAsset& font : settings->Fonts) members.push_back({font});
}

float Typeface::Advance(const Cluster& cluster) {
    if (LeavesOut(cluster.First)) return fallback->Advance(cluster);
    if (const auto known = advances.find(cluster); known != advances.end()) return known->second;
    if (advances.size() >= kMostAdvances) advances.clear();
    // FontFor may turn its argument into U+FFFD, so it gets a copy, and the advance is cached
    // under the cluster that was asked for.
    Cluster shown = cluster;
    const Member* font = FontFor(shown);
    return advances[cluster] = font ? font->Opened->Advance(shown) + font->Setting.Thicken * LetterCount(shown) : 0;
}

float Typeface::Kerning(const Cluster& left, const Cluster& right) {
    // These pairs would be measured as the one glyph that fonts join them into.
    if (!IsKerned(left.First) || !IsKerned(right.First) || left.First == 'f') return 0;
    if (fallback) {
        // A pair is kerned only within one font.
        const bool isLeftOwn = !LeavesOut(left.First), isRightOwn = !LeavesOut(right.First);
        if (isLeftOwn != isRightOwn) return 0;
        if (!isLeftOwn) return fallback->Kerning(left, right);
    }
    // If the pair measures 1.15 ems and the letters 0.62 and 0.58, the kerning is -0.05.
    return Advance({left.Text + right.Text, left.First}) - Advance(left) - Advance(right);
}

// Use the reference before the next call, which may clear the passing glyphs and destroy it.
const Glyph& Typeface::GlyphOf(const Cluster& cluster, int size, float outline) {
    if (LeavesOut(cluster.First)) return fallback->GlyphOf(cluster, size, outline);
    // Quarter pixels limit the number of variants: an outline of 1.3 becomes 5 steps and is drawn
    // at 1.25.
    const int outlineSteps = RoundToInt(outline * kOutlineStepsPerPixel);
    const GlyphKey key{cluster, size, outlineSteps};
    for (const auto* glyphs : {&keptGlyphs, &passingGlyphs}) {
        if (const auto known = glyphs->find(key); known != glyphs->end()) return known->second;
    }
    if (passingPixels > kPixelBudget) {
        // Meshes that still show these glyphs keep their texture alive.
        passingGlyphs.clear();
        passingAtlas = {};
        passingPixels = 0;
    }
    // Nothing here lowers keptPixels, so once the budget is reached every new glyph is a passing
    // one.
    const bool isKept = keptPixels < kPixelBudget;
    Glyph& glyph = (isKept ? keptGlyphs : passingGlyphs)[key];
    glyph = Rasterise(cluster, size, static_cast<float>(outlineSteps) / kOutlineStepsPerPixel,
                      isKept ? Atlas::Shared() : passingAtlas);
    (isKept ? keptPixels : passingPixels) += PixelsOf(glyph);
    return glyph;
}

bool Typeface::Has(char32_t character) {
    return FirstWith(character) != nullptr || (fallback && fallback->Has(character));
}

Typeface::Member* Typeface::FirstWith(char32_t character) {
    for (Member& member : members) {
        // A font is opened only when those before it lack the character. A file that fails is
        // logged once and skipped from then on.
        if (!std::exchange(member.WasTried, true)) {
            try {
                member.Opened = std::make_unique<Font>(member.Setting.File);
            } catch (const DataError& error) {
                Log::Error("{}", error.what());
            }
        }
        if (member.Opened && member.Opened->Has(character)) return &member;
    }
    return nullptr;
}

Typeface::Member* Typeface::FontFor(Cluster& cluster) {
    if (Member* member = FirstWith(cluster.First)) return member;
    if (cluster.First == Unicode::kReplacement) return nullptr;
    // The second call finds U+FFFD or returns null, so the recursion ends there.
    cluster = {"\uFFFD", Unicode::kReplacement};
    return FontFor(cluster);
}

Glyph Typeface::Rasterise(Cluster cluster, int size, float outline, Atlas& atlas) {
    const Member* font = FontFor(cluster);
    if (!font) return {};
    // At 50 pixels to the em, a Thicken of 0.02 adds 1 pixel to the outline's radius.
    const float radius = outline + font->Setting.Thicken * static_cast<float>(size);
    const ClusterImage image = font->Opened->Rasterise(cluster, size).Thickened(radius);
    if (image.Pixels.IsEmpty()) return {};
    return {atlas.Add(image.Pixels), {image.Corner, image.Corner + image.Pixels.Size()}};
}

}  // namespace Platform::UI
