#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Platform {

/// How a sound in the world fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  ///< Half as loud at twice the distance.
    Linear,       ///< Evenly, to silence.
    Custom,       ///< Not at all: the game sets the volume.
};

/// Plays clips. What is playing follows the engine's unscaled clock, and is the same with and without a device.
/// Switching a source off stops it. Its fields may be changed while it plays.
class AudioSource : public Component {
public:
    Asset<AudioClip> Clip;  ///< What the next `Play` plays.
    AudioMixerGroup Group;
    bool PlayOnCreate = false;  ///< Plays whenever it is switched on.
    bool Loop = false;
    bool Mute = false;
    float Volume = 1;
    float Pitch = 1;     ///< A factor of both speed and frequency.
    int Priority = 128;  ///< When there are more sounds than voices, those with the lowest numbers are heard.

    float SpatialBlend = 0;  ///< From 0, everywhere alike, to 1, at the object's place in the world.
    float DopplerLevel = 1;
    float Spread = 0;  ///< Degrees; at 180 it comes from all around, at 360 from the opposite side.
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 1;    ///< Metres within which it has its full volume.
    float MaxDistance = 500;  ///< Metres beyond which it fades no further.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Plays `Clip` from its start, in place of what the last call played. A source that is off plays nothing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays `clip` once, on top of whatever is playing.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    // These three hold for the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    /// True also during a delay and for a one-shot, but not while paused.
    bool IsPlaying() const;
};

/// The ears. The running one that was switched on last counts; without any, sounds have no place.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
