#pragma once

#include <span>

#include "platform/audio/audio_clip.h"

namespace Platform {

/// What one voice should be doing now.
struct Sound {
    std::uint64_t Id = 0;  ///< The same in every frame of one playback, and never 0.
    Asset<AudioClip> Clip;
    float Position = 0;  ///< Seconds into the clip at which a voice that takes it up begins.
    bool Loops = false;
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0;  ///< From -1, left, to 1, right; a stereo clip keeps its own sides.
    int Priority = 0;
};

/// An OpenAL device with a fixed number of voices. It tells the game nothing, so it cannot change how that runs.
class SoundDevice {
public:
    enum class Kind { Speakers, Loopback };
    static constexpr std::size_t kVoiceCount = 32;

    /// Throws when it cannot be opened.
    explicit SoundDevice(Kind kind);
    ~SoundDevice();

    Kind GetKind() const { return kind; }

    /// Gives the first of `sounds` a voice each, and stops those of the last call that are no longer among them.
    void Play(std::span<const Sound> sounds);
    /// Lets a sound that is over by the game's clock finish: the device is always a little behind.
    void RingOut(std::uint64_t id);
    void Silence();

    /// Returns the clip's buffer. A file that has become unreadable is logged once, and stays silent.
    unsigned Load(const Asset<AudioClip>& clip);
    void Unload(const AudioClip& clip);

    /// Mixes the next stretch of a loopback device.
    Wave Render(double seconds);

private:
    struct Connection;

    struct Voice {
        unsigned Source = 0;
        unsigned Buffer = 0;
        std::uint64_t SoundId = 0;  ///< 0 when it is free, though it may still ring out.
    };

    struct LoadedClip {
        Asset<AudioClip> Clip;
        unsigned Buffer = 0;
    };

    Voice& FreeVoice();
    void Begin(Voice& voice, const Sound& sound);
    static void Stop(Voice& voice);

    Kind kind;
    std::unique_ptr<Connection> connection;
    std::array<Voice, kVoiceCount> voices;
    std::vector<LoadedClip> clips;
};

}  // namespace Platform
