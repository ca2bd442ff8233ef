/*
 * Holds the small text components: localized labels, blinking warnings, a rising toast and the
 * notice of failed saves. Labels and toasts subscribe to the locale change and look their text up
 * again by its key. The notice polls the preferences on update and speaks through the toast, with
 * its count kept in engine-wide storage instead of in the component.
 */
#include "game/screens/widgets/text_widgets.h"

#include "game/core/managers/option_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "platform/animation/tweens.h"
#include "platform/base/unicode.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TextLocalizer> kTextLocalizer;
const RegisterComponent<FlashTextEffect> kFlashTextEffect;
const RegisterComponent<HUDToast> kHUDToast;
const RegisterComponent<SaveFailureNotice> kSaveFailureNotice;

/// The failures told so far, which the next map's notice must not tell again.
struct ToldSaveFailures {
    int Count = 0;
};

}  // namespace

void TextLocalizer::Describe(Fields& fields) {
    fields("Type", Type)("Key", Key)("AddString", AddString)("ForceAllCaps", ForceAllCaps);
}

void TextLocalizer::OnCreate() {
    targetText = GetComponent<UI::Text>();
    RefreshText();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &TextLocalizer::RefreshText);
}

void TextLocalizer::RefreshText(bool) const {
    // A label on a screen that was never opened has not been created yet, but may be asked for its room.
    const Ref<UI::Text> label = targetText ? targetText : GetComponent<UI::Text>();
    if (!label) return;
    const std::string text = LanguageManager::Instance()->GetTextData(Type, Key);
    // Only the looked-up text is capitalized: "Seats" with an AddString of " max" becomes "SEATS
    // max".
    label->SetText((ForceAllCaps ? Unicode::ToUpper(text) : text) + AddString);
}

void FlashTextEffect::Describe(Fields& fields) {
    fields("targetColor", targetColor)("originalColor", originalColor)("flashInterval", flashInterval);
    fields("hideIngredientWarning", hideIngredientWarning)("hideWasteWarning", hideWasteWarning);
}

void FlashTextEffect::OnUpdate() {
    // The handle keeps later frames from starting a second blink on top of the one under way.
    if (!flash) flash = StartRoutine(Flash());
}

Routine FlashTextEffect::Flash() {
    targetText->SetColor(targetColor);
    co_await Seconds(flashInterval);
    targetText->SetColor(originalColor);
    co_await Seconds(flashInterval);
    // Reached after one full cycle, which is one second at the default interval of 0.5.
    if (hideIngredientWarning) UIManager::Instance()->uiMainView->HideIngredientWarning();
    if (hideWasteWarning) UIManager::Instance()->uiMainView->HideWasteWarning();
}

void HUDToast::OnCreate() {
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &HUDToast::ShowText);
}

void HUDToast::Show(const std::string& textKey) {
    constexpr float kFromY = 180, kToY = 260, kSeconds = 1.5f;
    // The key is stored before ShowText reads it, and stays so that a change of locale can look up
    // the same message.
    key = textKey;
    ShowText();
    SetActive(true);
    Transform& body = GetTransform();
    body.SetLocalPosition({0, kFromY, 0});
    // A toast shown again while still rising drops its earlier tween, so that only the new one
    // moves the body and hides it at the end.
    Tweens::Kill(body);
    Tweens::LocalMoveAlong(body, /*axis=*/1, kToY, kSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        SetActive(false);
    });
}

void HUDToast::ShowText() const {
    text->SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::Common, key));
}

void SaveFailureNotice::OnUpdate() {
    const Preferences& prefs = Prefs();
    int& told = Engine::Local<ToldSaveFailures>().Count;
    if (!prefs.IsFailing() || prefs.FailureCount() == told) return;
    // With a count of 1 and 0 told, this stores 1 and shows the toast; the next update finds them
    // equal and returns. Without it the toast would restart on every update while saves fail.
    told = prefs.FailureCount();
    toast->Show("save_failed");
}

}  // namespace Tarnmoor
