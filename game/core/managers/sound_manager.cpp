/*
 * Keeps music going by starting another track whenever the music source falls silent, and plays
 * interface sounds and effects through sources of their own. `OnStart` applies the player's
 * options before it starts the jukebox, so the first track already obeys them. From then on each
 * update reads the jukebox flag to decide whether silence calls for a new track.
 */
#include "game/core/managers/sound_manager.h"

#include "game/core/managers/option_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<SoundManager> kSoundManager;

// A name's position here is its clip's index in `audioClipList`: "button" is 2. Adding or moving a
// name means changing the clips to match.
constexpr std::array<std::string_view, 7> kInterfaceSounds{"open",   "close", "button", "unlock",
                                                           "summon", "merge", "levelup"};
constexpr double kEffectSpacing = 0.09;  ///< Seconds.

}  // namespace

void SoundManager::Describe(Fields& fields) {
    fields("audioMixer", audioMixer);
    fields("audioSourceForBGM", audioSourceForBGM)("audioClipListForBGM", audioClipListForBGM);
    fields("audioSourceForUI", audioSourceForUI)("audioClipList", audioClipList);
    fields("audioSourceForIngame", audioSourceForIngame)("audioClipListForIngame", audioClipListForIngame);
}

void SoundManager::OnStart() {
    SetMusic(OptionManager::Instance()->IsOnMusic());
    SetSound(OptionManager::Instance()->IsOnSound());
    StartJukebox();
}

void SoundManager::OnUpdate() {
    if (isJukeboxActive && !audioSourceForBGM->IsPlaying()) PlayRandomBGM();
    if (CurrentInput().WentDown(Key::Space)) PlayRandomBGM();
}

void SoundManager::StartJukebox() {
    isJukeboxActive = true;
    PlayRandomBGM();
}

void SoundManager::StopJukebox() {
    // If the flag stayed set, the next `OnUpdate` would find the source silent and start a new
    // track.
    isJukeboxActive = false;
    audioSourceForBGM->Stop();
}

void SoundManager::PlayRandomBGM() {
    const int count = static_cast<int>(audioClipListForBGM.size());
    if (count == 0) return;
    int index = 0;
    // With a single track, the redraw below would never end.
    if (count > 1) {
        do index = Random::Range(0, count);
        while (index == lastPlayedBGMIndex);
    }
    lastPlayedBGMIndex = index;
    audioSourceForBGM->Clip = audioClipListForBGM[index];
    audioSourceForBGM->Play();
}

void SoundManager::PlaySoundUI(std::string_view audioName) {
    const auto name = std::ranges::find(kInterfaceSounds, audioName);
    if (name != kInterfaceSounds.end()) audioSourceForUI->Clip = audioClipList.at(name - kInterfaceSounds.begin());
    audioSourceForUI->Play();
}

void SoundManager::PlaySoundUIWithDelay(std::string audioName, float delay) {
    // The lambda owns the name, because it runs after this call has returned.
    CallLater(delay, [this, audioName = std::move(audioName)] { PlaySoundUI(audioName); });
}

void SoundManager::PlaySoundEffect(IngameEffectSoundType type) {
    const double now = CurrentScene().TimeSinceLoad();
    // After an effect at 2.00 s, calls before 2.09 s are dropped. They leave the stored time
    // alone, so a steady stream still sounds at intervals.
    if (now < lastEffectSoundTime + kEffectSpacing) return;
    lastEffectSoundTime = now;
    if (type == IngameEffectSoundType::MoneyPile) audioSourceForIngame->PlayOneShot(audioClipListForIngame.at(0));
    if (type == IngameEffectSoundType::Stack_Changed) audioSourceForIngame->PlayOneShot(audioClipListForIngame.at(1));
}

void SoundManager::SetVolume(std::string_view parameter, bool isOn) const {
    if (audioMixer) audioMixer->SetFloat(parameter, isOn ? 0 : AudioMixer::kSilence);
}

}  // namespace Tarnmoor
