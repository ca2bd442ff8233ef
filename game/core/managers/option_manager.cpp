/*
 * Loads the options when created; the setters here store a new value first and then apply it. The
 * Refresh methods for music, sound and frame rate take no value but read the stored options, so
 * that order matters.
 */
#include "game/core/managers/option_manager.h"

#include "game/core/managers/performance_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/save/save_system.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<OptionManager> kOptionManager;

using Hollowpine::Kitchenline::SaveSystem;

constexpr const char* kKey = "OptionData";

}  // namespace

void OptionManager::OnCreate() {
    // With no saved record the defaults apply, except for the language, which comes from the
    // device.
    optionData =
        SaveSystem::LoadData<OptionData>(kKey).value_or(OptionData{.SelectLanguage = CurrentDevice().Language});
    RefreshFrameRate();
    RefreshLocale();
}

void OptionManager::SetIsOnMusic(bool isOn) {
    Store(optionData.IsOnMusic, isOn);
    RefreshBGM();
}

void OptionManager::SetIsOnSound(bool isOn) {
    Store(optionData.IsOnSound, isOn);
    RefreshSound();
}

void OptionManager::SetTargetFrameRate(int frameRate) {
    Store(optionData.TargetFrameRate, frameRate);
    RefreshFrameRate();
}

void OptionManager::SetSelectedLanguage(SystemLanguage language) {
    Store(optionData.SelectLanguage, language);
    RefreshLocale();
}

void OptionManager::RefreshBGM() const {
    SoundManager::Instance()->SetMusic(IsOnMusic());
}

void OptionManager::RefreshSound() const {
    SoundManager::Instance()->SetSound(IsOnSound());
}

void OptionManager::RefreshFrameRate() const {
    // Without a performance manager the frame rate stays a stored option, and is applied only by a
    // later refresh.
    if (const Ref<PerformanceManager> manager = PerformanceManager::Instance())
        manager->AdjustFramerate(TargetFrameRate());
}

void OptionManager::SaveOptionData() const {
    SaveSystem::SaveData(optionData, kKey);
}

}  // namespace Tarnmoor
