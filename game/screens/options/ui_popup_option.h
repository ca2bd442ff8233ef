#pragma once

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/toggle.h"

namespace Tarnmoor {

class ListItemSNS;
class SlideToggleButton;

/// The settings: music, sound, vibration, frame rate and language, the social networks, the version, and in
/// development builds the switches that let ads be tried.
class UIPopupOption : public UIPopupBase {
public:
    /// The rate that each toggle of `frameRateButtonList` chooses, in frames a second.
    static constexpr std::array kFrameRates{30, 45, 60};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void Open() override;
    void Refresh() const;
    void OnChangedMusic(bool isOn) const;
    void OnChangedSound(bool isOn) const;
    void OnChangedVibrate(bool isOn) const;
    void OnClickFrameRateButton(int targetFrameRate) const;
    void OnClickChangeLanguageNext() const { ChangeLanguage(1); }
    void OnClickChangeLanguagePrev() const { ChangeLanguage(-1); }
    void OnTestAds(bool isOn) const;
    void OnTestAds2(bool isOn) const;

private:
    /// Moves along the languages that the game offers, round from the last to the first.
    void ChangeLanguage(int step) const;
    void ShowVersion() const;

    Ref<SlideToggleButton> musicSlider;
    Ref<SlideToggleButton> soundSlider;
    Ref<SlideToggleButton> vibrateSlider;
    std::vector<Ref<UI::Toggle>> frameRateButtonList;  ///< 30, 45 and 60 frames a second, in one group.
    std::vector<Ref<ListItemSNS>> listItemSNS;
    Ref<UI::Text> versionInfoText;
    Ref<SlideToggleButton> adsSlider;                 ///< Interstitials in a development build.
    Ref<SlideToggleButton> adsSlider2;                ///< Rewarded videos in a development build.
    std::vector<Ref<SceneObject>> adsCheatItemsList;  ///< Shown only in development builds.
};

}  // namespace Tarnmoor
