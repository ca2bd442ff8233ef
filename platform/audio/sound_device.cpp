/*
 * Plays a ranked list of sounds on a fixed set of OpenAL sources. `Play` matches sounds to voices
 * by id: a known id is adjusted in place, a new one begins in a free voice, and a voice whose id
 * has gone is stopped. Samples are uploaded at a clip's first use and shared by its voices until
 * `Unload`. The AL calls act on the context that the constructor makes current.
 */
#include "platform/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

constexpr int kLoopbackRate = 48000;
constexpr std::array<ALCint, 7> kLoopbackFormat{
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

ALCdevice* OpenLoopback() {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    return open ? open(nullptr) : nullptr;
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Adjust(ALuint source, const Sound& sound) {
    alSourcei(source, AL_LOOPING, sound.Loops);
    alSourcef(source, AL_GAIN, sound.Gain);
    alSourcef(source, AL_PITCH, sound.Pitch);
    // On a half circle in front of the listener, who looks along -z.
    alSource3f(source, AL_POSITION, sound.Pan, 0, -std::sqrt(Clamp01(1 - sound.Pan * sound.Pan)));
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it belongs to.
struct SoundDevice::Connection {
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> Device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> Context{nullptr, &alcDestroyContext};
};

SoundDevice::SoundDevice(Kind kind) : kind(kind), connection(std::make_unique<Connection>()) {
    const bool isLoopback = kind == Kind::Loopback;
    connection->Device.reset(isLoopback ? OpenLoopback() : alcOpenDevice(nullptr));
    if (!connection->Device) throw Error("there is no sound device");
    connection->Context.reset(
        alcCreateContext(connection->Device.get(), isLoopback ? kLoopbackFormat.data() : nullptr));
    if (!connection->Context || !alcMakeContextCurrent(connection->Context.get())) {
        throw Error("the sound device cannot be started");
    }
    // The gain already holds the fading with distance, so OpenAL must not add its own; positions
    // serve only for panning.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) alGenSources(1, &voice.Source);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL does not delete a buffer that a source still
    // holds. Both need the context, which is released last so that `Connection` can destroy it.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.Source);
    for (const LoadedClip& loaded : clips) alDeleteBuffers(1, &loaded.Buffer);
    alcMakeContextCurrent(nullptr);
}

void SoundDevice::Play(std::span<const Sound> sounds) {
    sounds = sounds.first(std::min(sounds.size(), voices.size()));
    // Stopping comes first: with at most as many sounds as voices, `FreeVoice` is then sure to
    // find one whose id is 0.
    for (Voice& voice : voices) {
        if (voice.SoundId != 0 && std::ranges::find(sounds, voice.SoundId, &Sound::Id) == sounds.end()) Stop(voice);
    }
    for (const Sound& sound : sounds) {
        const auto voice = std::ranges::find(voices, sound.Id, &Voice::SoundId);
        voice == voices.end() ? Begin(FreeVoice(), sound) : Adjust(voice->Source, sound);
    }
}

void SoundDevice::RingOut(std::uint64_t id) {
    const auto voice = std::ranges::find(voices, id, &Voice::SoundId);
    if (voice == voices.end()) return;
    // The source may have stopped looping since the last `Adjust`, and the voice would then go
    // round for ever.
    alSourcei(voice->Source, AL_LOOPING, AL_FALSE);
    // Without an id, `Play` no longer stops the voice, and `FreeVoice` passes it over while it
    // sounds, as long as another is idle.
    voice->SoundId = 0;
}

void SoundDevice::Silence() {
    // Cuts off voices that ring out, too. As the ids are forgotten, the next `Play` begins its
    // sounds anew at their current positions.
    for (Voice& voice : voices) Stop(voice);
}

unsigned SoundDevice::Load(const Asset<AudioClip>& clip) {
    if (const auto loaded = std::ranges::find(clips, clip, &LoadedClip::Clip); loaded != clips.end()) {
        return loaded->Buffer;
    }
    ALuint buffer = 0;
    try {
        const Wave wave = clip->Read();
        std::vector<std::int16_t> samples(wave.Samples.size());  // Half the memory of floats.
        // `ReadWav` keeps samples within -1 to 1, so the product fits 16 bits: 1 becomes 32767,
        // and 0.5 becomes 16383.
        std::ranges::transform(wave.Samples, samples.begin(),
                               [](float sample) { return std::int16_t(sample * 32767); });
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), wave.SampleRate);
    } catch (const DataError& error) {
        Log::Error("{}: {}", clip->Name(), error.what());
    }
    // A failed read is kept as well, with buffer 0, so later calls neither read the file nor log
    // the error again.
    clips.push_back({clip, buffer});
    return buffer;
}

void SoundDevice::Unload(const AudioClip& clip) {
    const auto loaded = std::ranges::find_if(clips, [&](const LoadedClip& entry) { return entry.Clip.get() == &clip; });
    if (loaded == clips.end()) return;
    // A voice that is still wanted begins again with the next frame, and loads the clip anew.
    for (Voice& voice : voices) {
        // `RingOut` leaves the buffer's number in place, so voices that are ringing out let go of
        // it here as well.
        if (voice.Buffer == loaded->Buffer) Stop(voice);
    }
    alDeleteBuffers(1, &loaded->Buffer);
    clips.erase(loaded);
}

Wave SoundDevice::Render(double seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    Wave mix{kLoopbackRate, 2, std::vector<float>(std::size_t(frames) * 2)};
    Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(connection->Device.get(), mix.Samples.data(), frames);
    return mix;
}

SoundDevice::Voice& SoundDevice::FreeVoice() {
    const auto isIdle = [](const Voice& voice) { return voice.SoundId == 0 && !IsSounding(voice.Source); };
    const auto idle = std::ranges::find_if(voices, isIdle);
    // When every free voice still rings out, the first of them is cut short.
    return idle != voices.end() ? *idle : *std::ranges::find(voices, 0u, &Voice::SoundId);
}

void SoundDevice::Begin(Voice& voice, const Sound& sound) {
    // OpenAL refuses a new buffer on a source that is playing, and this voice may still ring out.
    Stop(voice);
    voice.SoundId = sound.Id;
    voice.Buffer = Load(sound.Clip);
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(voice.Buffer));
    alSourcef(voice.Source, AL_SEC_OFFSET, sound.Position);
    Adjust(voice.Source, sound);
    alSourcePlay(voice.Source);
}

void SoundDevice::Stop(Voice& voice) {
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    // Keeps the source and sets the buffer and the id back to 0, which marks the voice as free.
    voice = {voice.Source};
}

}  // namespace Platform
