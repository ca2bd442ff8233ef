/*
 * Plays music on one source and effects on another, and lives on across scene changes. A new track
 * goes to a routine that fades the old one out, swaps the clip and fades back to the volume the
 * source had at creation. An effect may pause the music, and a second routine then brings it back.
 */
#include "game/world/kitchenline/audio_manager.h"

#include "platform/animation/tweens.h"
#include "platform/audio/audio_source.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<AudioManager> kAudioManager("Kitchenline.AudioManager");

struct Live {
    Ref<AudioManager> instance;
};

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
    return Engine::Local<Live>().instance;
}

void AudioManager::Describe(Fields& fields) {
    fields("BGMPlayer", BGMPlayer)("SFXPlayer", SFXPlayer)("fadeDuration", fadeDuration)("SFXList", SFXList);
}

void AudioManager::OnCreate() {
    Ref<AudioManager>& instance = Engine::Local<Live>().instance;
    if (instance && instance.Get() != this) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
    if (BGMPlayer) originalBGMVolume = BGMPlayer->Volume;
    // `emplace` keeps the first entry when two share an id.
    for (const AudioData& data : SFXList) SFXLookup.emplace(data.id, data);
}

void AudioManager::PlayBGM(const Asset<AudioClip>& clip, bool loop, bool fade) {
    if (!clip || clip == currentBGM) return;
    // Noted before the change is through, so a second request for the same clip meanwhile is
    // dropped.
    currentBGM = clip;
    StartRoutine(ChangeBGM(clip, loop, fade));
}

void AudioManager::PlaySFX(const Asset<AudioClip>& clip, bool pauseBGM) {
    if (!clip) return;
    if (pauseBGM && BGMPlayer) {
        BGMPlayer->Pause();
        StartRoutine(ResumeBGM(clip->Length()));
    }
    if (SFXPlayer) SFXPlayer->PlayOneShot(clip);
}

void AudioManager::PlaySFX(AudioID id, bool pauseBGM) {
    if (const auto found = SFXLookup.find(id); found != SFXLookup.end()) PlaySFX(found->second.clip, pauseBGM);
}

Tween AudioManager::FadeBGM(float volume) const {
    // A fade still under way would go on writing the same volume.
    Tweens::Kill(BGMPlayer);
    return Tweens::Member(*BGMPlayer, &AudioSource::Volume, volume, fadeDuration);
}

Routine AudioManager::ChangeBGM(Asset<AudioClip> clip, bool loop, bool fade) {
    if (!BGMPlayer) co_return;
    Tween fading;
    // Holds `fading` by reference, so the one test serves both waits, each on the tween assigned
    // last.
    const auto hasFaded = [&fading] { return !fading.IsRunning(); };
    if (fade) fading = FadeBGM(0);
    co_await Until(hasFaded);
    BGMPlayer->Clip = clip;
    BGMPlayer->Loop = loop;
    BGMPlayer->Play();
    if (fade) fading = FadeBGM(originalBGMVolume);
    co_await Until(hasFaded);
}

Routine AudioManager::ResumeBGM(float seconds) {
    co_await Seconds(seconds);
    // Silenced before it resumes, or the music would come back at its old volume ahead of the
    // rise.
    BGMPlayer->Volume = 0;
    BGMPlayer->UnPause();
    FadeBGM(originalBGMVolume);
}

}  // namespace Hollowpine::Kitchenline
