/*
 * Edits a line of text through a caret counted in bytes. While the field has focus, each update
 * applies the keys, shows the result and raises `Changed`, and only then checks whether typing is
 * over. `SetFocused` keeps the focused field in a shared `Focus`, so taking the keyboard ends the
 * edit of the field that had it.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/shorthands.h"
#include "platform/ui/fonts/scripts.h"

namespace Platform::UI {
namespace {

const RegisterComponent<InputField> kInputField;

constexpr double kBlinkSeconds = 1;

/// The field that has the keyboard.
struct Focus {
    Ref<InputField> Field;
};

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Text", text)("Label", Label)("Placeholder", Placeholder)("Caret", Caret)("CharacterLimit", CharacterLimit);
}

void InputField::OnEnable() {
    if (Label) {
        TextStyle style = Label->Style();
        style.Align = Alignment::Left;
        style.Wrap = style.Fit = false;
        Label->SetStyle(style);
        // Without markup, tags that are typed show as text, and the caret's byte offset means the
        // same place in the label.
        Label->SetMarkup(Markup::None);
    }
    caret = text.size();
    Show();
}

void InputField::OnUpdate() {
    if (!isFocused) return;
    const Input& input = CurrentInput();
    const auto landsElsewhere = [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !GetRect().Contains(touch.Position);
    };
    const std::string before = text;
    ReadKeys();
    Show();
    if (text != before) Changed.Raise(text);
    const bool isDone = input.WentDown(Key::Return) || input.WentDown(Key::Escape);
    if (isDone || !IsUsable() || std::ranges::any_of(input.Touches(), landsElsewhere)) SetFocused(false);
}

void InputField::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void InputField::OnPointerClick(const Pointer&) {
    if (IsUsable()) SetFocused(true);
}

void InputField::SetText(std::string_view value) {
    // Copied first, since the view may point into `text`, which is emptied next so that the limit
    // counts only the new value.
    const std::string wanted(value);
    const std::string before = std::exchange(text, {});
    caret = 0;
    Insert(wanted);
    Show();
    if (text != before) Changed.Raise(text);
}

void InputField::SetFocused(bool focused) {
    if (isFocused == focused) return;
    Ref<InputField>& holder = Engine::Local<Focus>().Field;
    // This call clears the holder and `IsTyping`, so it has to come before both are set for this
    // field.
    if (focused && holder) holder->SetFocused(false);
    holder = focused ? this : nullptr;
    CurrentInput().IsTyping = isFocused = focused;
    caret = text.size();
    Show();
    if (!focused) EditEnded.Raise(text);
}

void InputField::ReadKeys() {
    const Input& input = CurrentInput();
    Insert(input.TypedText());
    if (input.WentDown(Key::Backspace)) {
        // Goes back over a whole character: in "né" the caret moves from 3 to 1 and two bytes go.
        // At the start nothing is erased.
        const std::size_t end = std::exchange(caret, Previous());
        text.erase(caret, end - caret);
    }
    if (input.WentDown(Key::Delete)) text.erase(caret, Next() - caret);
    if (input.WentDown(Key::Left)) caret = Previous();
    if (input.WentDown(Key::Right)) caret = Next();
    if (input.WentDown(Key::Home)) caret = 0;
    if (input.WentDown(Key::End)) caret = text.size();
}

void InputField::Insert(std::string_view typed) {
    auto count = std::ranges::count_if(text, StartsCharacter);
    for (const char byte : typed) {
        if (byte == '\n' || byte == '\r') continue;
        // The limit counts characters and is tested at a first byte, so a character is taken whole
        // or not at all.
        if (StartsCharacter(byte) && ++count > CharacterLimit && CharacterLimit > 0) return;
        text.insert(caret++, 1, byte);
    }
}

std::size_t InputField::Previous() const {
    std::size_t place = caret > 0 ? caret - 1 : 0;
    while (place > 0 && !StartsCharacter(text[place])) --place;
    return place;
}

std::size_t InputField::Next() const {
    std::size_t place = std::min(caret + 1, text.size());
    while (place < text.size() && !StartsCharacter(text[place])) ++place;
    return place;
}

void InputField::Show() {
    if (Placeholder) Placeholder->SetActive(text.empty());
    if (Caret) Caret->SetActive(isFocused && std::fmod(Time::Unscaled(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (!Label) return;
    Label->SetText(text);
    PlaceCaret();
}

void InputField::PlaceCaret() {
    RectTransform& label = Label->GetRect();
    const float x = isFocused ? Label->Arranged().WidthBefore(caret) : 0;
    const float wanted = std::max(x - label.Size().x, 0.f);
    // Moves by the difference, which keeps the position the label had before scrolling: with 10
    // scrolled and the caret 30 past the edge, the label goes 20 further left. Without focus `x`
    // is 0 and it returns.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(scrolled, wanted) - wanted, 0));
    if (Caret) Caret->SetAnchoredPosition({x, Caret->AnchoredPosition().y});
}

}  // namespace Platform::UI
