/*
 * Binds the controls of the settings popup to `OptionManager`, which holds the values; the popup
 * keeps no copy. `OnCreate` puts the stored values into the sliders, and `OnStart` subscribes
 * afterwards, so setting them up is not heard as a change. From then on each handler plays the
 * button sound and stores the new value. The rows of the social networks are brought up to date at
 * every opening.
 */
#include "game/screens/options/ui_popup_option.h"

#include "app/build_setting.h"
#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/screens/social/ui_popup_sns.h"
#include "game/screens/widgets/slide_toggle_button.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupOption> kUIPopupOption;

OptionManager& Options() {
    return *OptionManager::Instance();
}

void PlayButtonSound() {
    SoundManager::Instance()->PlaySoundUI("button");
}

/// The toggle of a stored rate: the first for 30, the last for 60, the middle one for any other.
std::size_t FrameRateIndex(int frameRate) {
    // The result is 0, 1 or 2 and follows the order of `kFrameRates`, so the two must change
    // together. A stored rate of 120, for example, lights the middle toggle. `OnStart` reads the
    // list with `at`, which throws if the toggle is missing.
    return frameRate == 30 ? 0 : frameRate == 60 ? 2 : 1;
}

}  // namespace

void UIPopupOption::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("musicSlider", musicSlider)("soundSlider", soundSlider)("vibrateSlider", vibrateSlider);
    fields("frameRateButtonList", frameRateButtonList)("listItemSNS", listItemSNS);
    fields("versionInfoText", versionInfoText)("adsSlider", adsSlider)("adsSlider2", adsSlider2);
    fields("adsCheatItemsList", adsCheatItemsList);
    fields.Method("OnClickChangeLanguageNext", this, &UIPopupOption::OnClickChangeLanguageNext);
    fields.Method("OnClickChangeLanguagePrev", this, &UIPopupOption::OnClickChangeLanguagePrev);
    fields.Method("OnClickFrameRateButton", this, &UIPopupOption::OnClickFrameRateButton);
}

void UIPopupOption::OnCreate() {
    UIPopupBase::OnCreate();
    musicSlider->Init(Options().IsOnMusic());
    soundSlider->Init(Options().IsOnSound());
    vibrateSlider->Init(Options().IsOnVibrate());
    adsSlider->Init(Options().IsTestAds());
    adsSlider2->Init(Options().IsTestAds2());
}

void UIPopupOption::OnStart() {
    musicSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedMusic);
    soundSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedSound);
    vibrateSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedVibrate);

    // Outside development builds the test switches are hidden and their changes have no listener,
    // though `OnCreate` has still given them their stored values.
    const bool isDevelopment = Tallowick::BuildTools::BuildSetting::IS_DEV();
    for (const Ref<SceneObject>& item : adsCheatItemsList) item->SetActive(isDevelopment);
    if (isDevelopment) {
        adsSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnTestAds);
        adsSlider2->OnChangeValue.Subscribe(this, &UIPopupOption::OnTestAds2);
    }

    // Switched on before it is listened to, so that showing the stored rate does not store it again.
    frameRateButtonList.at(FrameRateIndex(Options().TargetFrameRate()))->SetOn(true);
    // Toggles and rates are paired by position, and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < frameRateButtonList.size() && i < kFrameRates.size(); ++i) {
        // Choosing one toggle of the group switches another off, which is a change as well; only
        // the one that went on stores its rate. The rate is copied into the handler, as the loop
        // has ended when it runs.
        frameRateButtonList[i]->Changed.Subscribe(this, [this, rate = kFrameRates[i]](bool isOn) {
            if (isOn) OnClickFrameRateButton(rate);
        });
    }
    ShowVersion();
}

void UIPopupOption::Open() {
    UIPopupBase::Open();
    Refresh();
}

void UIPopupOption::Refresh() const {
    for (const Ref<ListItemSNS>& item : listItemSNS) item->UpdateItem();
}

void UIPopupOption::OnChangedMusic(bool isOn) const {
    PlayButtonSound();
    Options().SetIsOnMusic(isOn);
}

void UIPopupOption::OnChangedSound(bool isOn) const {
    // The sound is asked for before the new value is stored, so the request is made while the old
    // setting still stands.
    PlayButtonSound();
    Options().SetIsOnSound(isOn);
}

void UIPopupOption::OnChangedVibrate(bool isOn) const {
    PlayButtonSound();
    Options().SetIsOnVibrate(isOn);
}

void UIPopupOption::OnClickFrameRateButton(int targetFrameRate) const {
    PlayButtonSound();
    Options().SetTargetFrameRate(targetFrameRate);
}

void UIPopupOption::OnTestAds(bool isOn) const {
    PlayButtonSound();
    Options().SetIsTestAds(isOn);
}

void UIPopupOption::OnTestAds2(bool isOn) const {
    PlayButtonSound();
    Options().SetIsTestAds2(isOn);
}

void UIPopupOption::ChangeLanguage(int step) const {
    PlayButtonSound();
    const std::span<const SystemLanguage> languages = LanguageManager::LanguageList();
    const auto found = std::ranges::find(languages, Options().SelectedLanguage());
    // A stored language that is not in the list counts as the first, so a step forward leads to
    // the second and a step back to the last.
    const auto at = found == languages.end() ? 0 : found - languages.begin();
    const auto count = std::ssize(languages);
    // Adding the count keeps the left side from going negative, since the remainder in C++ takes
    // its sign. With five languages, back from the first is (0 - 1 + 5) % 5 = 4, and on from the
    // last is (4 + 1 + 5) % 5 = 0. The list must not be empty, because its size is the divisor.
    Options().SetSelectedLanguage(languages[static_cast<std::size_t>((at + step + count) % count)]);
}

void UIPopupOption::ShowVersion() const {
    versionInfoText->SetText("VERSION " + CurrentDevice().AppVersion);
}

}  // namespace Tarnmoor
