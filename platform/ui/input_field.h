#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace Platform::UI {

/// One line of text to type into. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes it away.
class InputField : public Control {
public:
    Ref<Text> Label;               ///< Shows the text, from its left edge. Its parent may mask it.
    Ref<SceneObject> Placeholder;  ///< Shown while the text is empty.
    Ref<RectTransform> Caret;      ///< A child of the label, anchored to its left; it blinks while typing goes on.
    int CharacterLimit = 0;        ///< 0 for none.
    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;

    InputField() { Feedback = false; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const Pointer&) override;

    const std::string& GetText() const { return text; }
    /// Puts the caret at its end.
    void SetText(std::string_view value);
    bool IsFocused() const { return isFocused; }
    void SetFocused(bool focused);

private:
    void ReadKeys();
    void Insert(std::string_view typed);
    /// The start of the character before, and after, the one at the caret.
    std::size_t Previous() const;
    std::size_t Next() const;
    void Show();
    void PlaceCaret();

    std::string text;
    std::size_t caret = 0;  ///< In bytes.
    float scrolled = 0;     ///< Units by which the label is moved left to keep the caret in view.
    bool isFocused = false;
};

}  // namespace Platform::UI
