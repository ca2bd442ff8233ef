#include "platform/audio/audio_system.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

constexpr std::size_t kUsualPlaybacks = 64;
constexpr float kSpeedOfSound = 343;
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 16;

float PitchOf(const AudioSource& source) {
    return std::clamp(source.Pitch, kLowestPitch, kHighestPitch);
}

float Rolloff(const AudioSource& source, float distance) {
    distance = std::min(distance, source.MaxDistance);
    if (source.RolloffMode == AudioRolloffMode::Custom || distance <= source.MinDistance) return 1;
    if (source.RolloffMode == AudioRolloffMode::Linear)
        return InverseLerp(source.MaxDistance, source.MinDistance, distance);
    return distance > 0 ? std::max(source.MinDistance, 0.0f) / distance : 1;
}

/// The factor of a sound's pitch when its distance grows by `speed` metres per second.
float Doppler(float speed) {
    // What outruns half the speed of sound in a café was teleported.
    return std::abs(speed) < kSpeedOfSound / 2 ? kSpeedOfSound / (kSpeedOfSound + speed) : 1;
}

/// Gives a sound its place in the world, as far as its source asks for that.
void Locate(Sound& sound, Playback& playback, const Transform& ears) {
    const AudioSource& source = *playback.Source;
    const float blend = Clamp01(source.SpatialBlend);
    const Vec3 offset = source.Position() - ears.Position();
    const float distance = glm::length(offset);
    sound.Gain *= Lerp(1.0f, Rolloff(source, distance), blend);
    sound.Pan = glm::dot(Normalized(offset), ears.Right()) * blend * Lerp(1.0f, -1.0f, source.Spread / 360);

    const float receded = distance - std::exchange(playback.LastDistance, distance).value_or(distance);
    if (Time::UnscaledDelta() > 0)
        sound.Pitch *= Doppler(receded / Time::UnscaledDelta() * source.DopplerLevel * blend);
}

}  // namespace

AudioSystem::AudioSystem() {
    Playbacks.reserve(kUsualPlaybacks);
    sounds.reserve(kUsualPlaybacks);
    Engine& engine = Engine::Current();
    engine.On(Phase::Input).Subscribe(this, &AudioSystem::Advance);
    engine.On(Phase::Layout)
        .Subscribe(this, &AudioSystem::Voice);                 // The listener rides a camera, which has moved by then.
    engine.PauseChanged.Subscribe(this, &AudioSystem::Voice);  // A quit pauses outside any frame.
}

bool AudioSystem::Open(SoundDevice::Kind kind) {
    device.reset();
    try {
        device = std::make_unique<SoundDevice>(kind);
    } catch (const Error& error) {
        Log::Warning("The game runs without sound: {}", error.what());
    }
    return device != nullptr;
}

void AudioSystem::Start(Playback playback) {
    // Not `IsRunning`: a create hook may play a source whose own hooks come later in the same call.
    const AudioSource& source = *playback.Source;
    if (!playback.Clip || !source.IsEnabled() || !source.Object().IsActiveInHierarchy()) return;
    playback.Id = ++lastId;
    Playbacks.push_back(std::move(playback));
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Playback& playback : Playbacks) {
        if (playback.Source.Get() == &source) playback.IsPaused = paused;
    }
}

void AudioSystem::Advance() {
    const double seconds = Engine::Current().IsPaused() ? 0 : Time::UnscaledDelta();
    for (Playback& playback : Playbacks) {
        if (!playback.Source || playback.IsPaused) continue;
        // The frame in which a delay ends is not counted, so that the device plays the clip from its very start.
        if (playback.Delay > 0) {
            playback.Delay -= seconds;
            continue;
        }
        playback.Position += seconds * PitchOf(*playback.Source);
        const double length = playback.Clip->Length();
        if (playback.Position < length) continue;
        if (playback.Loops() && length > 0) {
            playback.Position = std::fmod(playback.Position, length);
        } else {
            if (device) device->RingOut(playback.Id);
            playback.Source = nullptr;
        }
    }
    std::erase_if(Playbacks, [](const Playback& playback) { return !playback.Source; });
}

void AudioSystem::Voice() {
    if (!device) return;
    if (Engine::Current().IsPaused()) return device->Silence();
    for (Playback& playback : Playbacks) {
        if (playback.Source && !playback.IsPaused && playback.Delay <= 0) sounds.push_back(SoundOf(playback));
    }
    // Of two equally important sounds the newer is heard, since the older has had its moment.
    std::ranges::sort(sounds, [](const Sound& a, const Sound& b) {
        return std::tuple(a.Gain <= 0, a.Priority, b.Id) < std::tuple(b.Gain <= 0, b.Priority, a.Id);
    });
    device->Play(sounds);
    sounds.clear();
}

Sound AudioSystem::SoundOf(Playback& playback) const {
    const AudioSource& source = *playback.Source;
    Sound sound{.Id = playback.Id,
                .Clip = playback.Clip,
                .Position = float(playback.Position),
                .Loops = playback.Loops(),
                .Gain = source.Mute ? 0 : Clamp01(source.Volume * playback.VolumeScale) * source.Group.Gain(),
                .Pitch = PitchOf(source),
                .Priority = source.Priority};
    if (source.SpatialBlend > 0 && !Listeners.empty()) Locate(sound, playback, Listeners.back()->GetTransform());
    return sound;
}

}  // namespace Platform
