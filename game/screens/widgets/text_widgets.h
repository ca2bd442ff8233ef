#pragma once

#include "game/core/managers/language_manager.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// Keeps the label beside it in the player's language.
class TextLocalizer : public Component {
public:
    LanguageDataType Type = LanguageDataType::Common;
    std::string Key;
    std::string AddString;  ///< Appended as it stands.
    bool ForceAllCaps = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void RefreshText(bool dummy = true) const;

private:
    Ref<UI::Text> targetText;
};

/// Makes the label beside it blink. A warning of the main view does so once, and then takes itself away.
class FlashTextEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { targetText = GetComponent<UI::Text>(); }
    void OnUpdate() override;

private:
    Routine Flash();

    Color targetColor, originalColor;
    float flashInterval = 0.5f;  ///< Seconds in each colour.
    bool hideIngredientWarning = false;
    bool hideWasteWarning = false;
    Ref<UI::Text> targetText;
    RoutineHandle flash;
};

/// A short message that drifts up and goes.
class HUDToast : public Component {
public:
    void Describe(Fields& fields) override { fields("text", text).Method("Show", this, &HUDToast::Show); }
    /// A toast on its way up follows a change of language.
    void OnCreate() override;

    /// `textKey` is one of the common sheet.
    void Show(const std::string& textKey);

private:
    void ShowText() const;

    Ref<UI::Text> text;
    std::string key;  ///< Of the text shown.
};

/// Tells the player by the toast that progress cannot be saved: once, and again only after a save has worked.
class SaveFailureNotice : public Component {
public:
    void Describe(Fields& fields) override { fields("toast", toast); }
    void OnUpdate() override;

private:
    Ref<HUDToast> toast;
};

}  // namespace Tarnmoor
