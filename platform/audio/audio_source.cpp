/*
 * Starts, stops and pauses sounds by editing the engine's list of playbacks, in which each entry
 * points back to its source. The components hold only settings, so whether a source is playing is
 * found by searching that list. Listeners enter and leave a second list as they are switched on
 * and off.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/component_type.h"

namespace Platform {
namespace {

const RegisterComponent<AudioSource> kAudioSource;
const RegisterComponent<AudioListener> kAudioListener;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip)("Group", Group)("PlayOnCreate", PlayOnCreate)("Loop", Loop)("Mute", Mute);
    fields("Volume", Volume)("Pitch", Pitch)("Priority", Priority);
    fields("SpatialBlend", SpatialBlend)("DopplerLevel", DopplerLevel)("Spread", Spread);
    fields("RolloffMode", RolloffMode)("MinDistance", MinDistance)("MaxDistance", MaxDistance);
    fields.Method("Play", this, &AudioSource::Play);
}

void AudioSource::OnEnable() {
    if (PlayOnCreate) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    AudioSystem& system = AudioSystem::Current();
    // One-shots are spared, so they sound on under the new playback. The old one goes even when
    // `Start` then refuses the new one, as it does without a clip.
    std::erase_if(system.Playbacks, [&](const Playback& old) { return old.Source.Get() == this && !old.IsOneShot; });
    system.Start({.Source = this, .Clip = Clip, .Delay = std::max(seconds, 0.0f)});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    AudioSystem::Current().Start({.Source = this, .Clip = clip, .IsOneShot = true, .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(AudioSystem::Current().Playbacks, [&](const Playback& old) { return old.Source.Get() == this; });
}

void AudioSource::Pause() {
    // Marks the playbacks that exist now. One started afterwards plays at once, even if the others
    // are still paused.
    AudioSystem::Current().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    AudioSystem::Current().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(AudioSystem::Current().Playbacks, [&](const Playback& playback) {
        return playback.Source.Get() == this && !playback.IsPaused;
    });
}

void AudioListener::OnEnable() {
    // `AudioSystem` takes its ears from the end of this list, so the newest listener counts, and
    // the one before it takes over when it leaves.
    AudioSystem::Current().Listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioSystem::Current().Listeners, Ref(this));
}

}  // namespace Platform
