/*
 * Holds one OptionData record behind getters and setters. Every setter goes through Store, which
 * saves the whole record. Music, sound, frame rate and language are then also pushed to their
 * users, while the vibration and test-ad options only take effect when they are read.
 */
#pragma once

#include "game/core/save/records.h"

namespace Tarnmoor {

/// The player's settings. Each change is saved and applied at once.
class OptionManager : public SingletonBase<OptionManager> {
public:
    // RefreshLocale raises it with true, at creation and after each language setting.
    Event<bool> OnChangeLocale;

    void OnCreate() override;

    bool IsOnMusic() const { return optionData.IsOnMusic; }
    bool IsOnSound() const { return optionData.IsOnSound; }
    bool IsOnVibrate() const { return optionData.IsOnVibrate; }
    int TargetFrameRate() const { return optionData.TargetFrameRate; }
    SystemLanguage SelectedLanguage() const { return optionData.SelectLanguage; }
    bool IsTestAds() const { return optionData.IsTestAds; }
    bool IsTestAds2() const { return optionData.IsTestAds2; }

    void SetIsOnMusic(bool isOn);
    void SetIsOnSound(bool isOn);
    void SetIsOnVibrate(bool isOn) { Store(optionData.IsOnVibrate, isOn); }
    void SetTargetFrameRate(int frameRate);
    void SetSelectedLanguage(SystemLanguage language);
    void SetIsTestAds(bool isOn) { Store(optionData.IsTestAds, isOn); }
    void SetIsTestAds2(bool isOn) { Store(optionData.IsTestAds2, isOn); }

    void RefreshBGM() const;
    void RefreshSound() const;
    void RefreshFrameRate() const;
    void RefreshLocale() const { OnChangeLocale.Raise(true); }
    void SaveOptionData() const;

private:
    // `option` must be a member of `optionData`, or the save would miss the change. An unchanged
    // value is saved as well.
    template <class T>
    void Store(T& option, T value) {
        option = value;
        SaveOptionData();
    }

    OptionData optionData;
};

}  // namespace Tarnmoor
