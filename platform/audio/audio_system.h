#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_device.h"

namespace Platform {

/// One clip on its way from start to end.
struct Playback {
    Ref<AudioSource> Source;
    Asset<AudioClip> Clip;
    bool IsOneShot = false;
    bool IsPaused = false;
    float VolumeScale = 1;
    double Delay = 0;     ///< Seconds until it begins.
    double Position = 0;  ///< Seconds into the clip.
    std::uint64_t Id = 0;
    std::optional<float> LastDistance;  ///< From the listener, a frame ago.

    bool Loops() const { return Source->Loop && !IsOneShot; }
};

/// Advances all playbacks by the engine's clock, and has the device, if there is one, follow them.
/// Only this folder talks to it.
class AudioSystem : public Referable {
public:
    std::vector<Playback> Playbacks;
    std::vector<Ref<AudioListener>> Listeners;

    static AudioSystem& Current() { return Engine::Local<AudioSystem>(); }
    AudioSystem();

    bool Open(SoundDevice::Kind kind);
    /// Null while the game is silent.
    SoundDevice* Device() { return device.get(); }

    void Start(Playback playback);
    void SetPaused(const AudioSource& source, bool paused);

private:
    void Advance();
    void Voice();
    Sound SoundOf(Playback& playback) const;

    std::unique_ptr<SoundDevice> device;
    std::vector<Sound> sounds;
    std::uint64_t lastId = 0;
};

}  // namespace Platform
