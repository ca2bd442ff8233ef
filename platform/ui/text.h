#pragma once

#include "platform/ui/fonts/text_block.h"
#include "platform/ui/fonts/typeface.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

/// How the letters of the labels that share it are coloured and outlined, in place of their own outline.
struct FontMaterial {
    Color Face;         ///< Multiplies the label's colour.
    float Outline = 0;  ///< Ems around every stroke.
    Color OutlineColor = Color::Hex(0x4A2C22);

    void Describe(Fields& fields) { fields("Face", Face)("Outline", Outline)("OutlineColor", OutlineColor); }
    bool operator==(const FontMaterial&) const = default;
};

/// A label. It is shaped only when it is drawn or measured, so setting it costs no more than copying a string.
class Text : public Graphic {
public:
    Text();

    void Describe(Fields& fields) override;

    /// UTF-8.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetMarkup(Markup value);
    /// Its own face, before the shared fonts; none sets it in those alone.
    const Asset<FontAsset>& GetFont() const { return font; }
    void SetFont(const Asset<FontAsset>& value);
    /// None draws it as its style says.
    const Asset<FontMaterial>& GetMaterial() const { return material; }
    void SetMaterial(const Asset<FontMaterial>& value) { Change(material, value); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    /// The text as it is set in its rectangle.
    TextBlock& Arranged();

protected:
    void BuildMesh(QuadMesh& mesh, const Rect& rect, float density) override;

private:
    TextBlock& Shaped();
    Vec2 SizeAtWidth(float width);
    /// The style with the material's outline.
    TextStyle DrawnStyle() const;

    std::string text;
    TextStyle style;
    Markup markup = Markup::Tags;
    Asset<FontAsset> font;
    Asset<FontMaterial> material;
    TextBlock block;
    bool isShaped = false;
};

}  // namespace Platform::UI
