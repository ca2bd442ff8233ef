#pragma once

#include "game/core/common.h"
#include "platform/audio/audio_source.h"

namespace Tarnmoor {

enum class IngameEffectSoundType { NONE, MoneyPile, Stack_Changed };

/// Plays the music as a shuffling jukebox, the named sounds of the interface, and the effects of the café.
class SoundManager : public SingletonBase<SoundManager> {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    // Both work through the mixer, so the jukebox plays on unheard.
    void SetMusic(bool isOn) const { SetVolume("volume_bgm", isOn); }
    void SetSound(bool isOn) const { SetVolume("volume_effect", isOn); }

    void StartJukebox();
    void StopJukebox();
    /// Never the same track twice in a row, if there is another.
    void PlayRandomBGM();

    /// "open", "close", "button", "unlock", "summon", "merge" or "levelup". Any other name repeats the last sound.
    void PlaySoundUI(std::string_view audioName);
    void PlaySoundUIWithDelay(std::string audioName, float delay);
    /// Dropped when it follows the last effect too closely: a hundred bills must not ring at once.
    void PlaySoundEffect(IngameEffectSoundType type);

private:
    void SetVolume(std::string_view parameter, bool isOn) const;

    Asset<AudioMixer> audioMixer;
    Ref<AudioSource> audioSourceForBGM;
    std::vector<Asset<AudioClip>> audioClipListForBGM;
    Ref<AudioSource> audioSourceForUI;
    std::vector<Asset<AudioClip>> audioClipList;  ///< In the order of the names above.
    Ref<AudioSource> audioSourceForIngame;
    std::vector<Asset<AudioClip>> audioClipListForIngame;  ///< Money, then stack.

    int lastPlayedBGMIndex = -1;
    bool isJukeboxActive = true;
    double lastEffectSoundTime = 0;  ///< Seconds since the scene was loaded.
};

}  // namespace Tarnmoor
