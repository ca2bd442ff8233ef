/*
 * Shapes and arranges a label on demand. Setters of text, font and markup only mark the shaping
 * stale, and Shaped redoes it at the next measuring or drawing. Both share one block, so each
 * arranges it again for its own room before using it.
 */
#include "platform/ui/text.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Text> kText;

}  // namespace

Text::Text() {
    BlocksTouches = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", text)("Markup", markup)("Size", style.Size)("Align", style.Align)("Wrap", style.Wrap);
    fields("Fit", style.Fit)("MinSize", style.MinSize)("LineHeight", style.LineHeight);
    fields("Outline", style.Outline)("OutlineColor", style.OutlineColor)("Font", font)("Material", material);
}

void Text::SetText(std::string_view value) {
    if (!Change(text, value)) return;
    isShaped = false;
    ContentResized();
}

void Text::SetStyle(const TextStyle& value) {
    // The shaping stays valid, because it is made from text, markup and font alone; the style
    // comes in when the block is arranged.
    if (Change(style, value)) ContentResized();
}

void Text::SetFont(const Asset<FontAsset>& value) {
    if (!Change(font, value)) return;
    isShaped = false;
    ContentResized();
}

void Text::SetMarkup(Markup value) {
    if (!Change(markup, value)) return;
    isShaped = false;
    ContentResized();
}

float Text::PreferredWidth() {
    return SizeAtWidth(0).x;
}

float Text::PreferredHeight(float width) {
    return SizeAtWidth(width).y;
}

TextBlock& Text::Arranged() {
    const Vec2 room = GetRect().Size();
    Shaped().Arrange(DrawnStyle(), room);
    return block;
}

void Text::BuildMesh(QuadMesh& mesh, const Rect& rect, float density) {
    Arranged().AddTo(mesh, rect, material ? GetColor() * material->Face : GetColor(), density);
}

TextBlock& Text::Shaped() {
    if (!std::exchange(isShaped, true)) block.SetText(text, markup, font ? &Typeface::Of(font) : nullptr);
    return block;
}

TextStyle Text::DrawnStyle() const {
    TextStyle drawn = style;
    if (material) {
        // The material gives its outline in ems, so 0.1 at a size of 40 becomes 4.
        drawn.Outline = material->Outline * style.Size;
        drawn.OutlineColor = material->OutlineColor;
    }
    return drawn;
}

Vec2 Text::SizeAtWidth(float width) {
    // Measured with the plain style, so a material's outline never changes the size. That is why
    // SetMaterial need not call ContentResized.
    Shaped().Arrange(style, {width, 0});
    return block.Size();
}

}  // namespace Platform::UI
