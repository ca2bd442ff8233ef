#pragma once

#include "platform/ui/fonts/text_block.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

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

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    /// The text as it is set in its rectangle.
    TextBlock& Arranged();

protected:
    void BuildMesh(QuadMesh& mesh, const Rect& rect, float density) override;

private:
    TextBlock& Shaped();
    Vec2 SizeAtWidth(float width);

    std::string text;
    TextStyle style;
    Markup markup = Markup::Tags;
    TextBlock block;
    bool isShaped = false;
};

}  // namespace Platform::UI
