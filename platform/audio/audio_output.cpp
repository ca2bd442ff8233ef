/*
 * Opens either kind of device in the current engine's audio system and reads the loopback's mix;
 * the system holds one device, so opening another replaces it.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/audio_system.h"

namespace Platform {

bool OpenAudioDevice() {
    return AudioSystem::Current().Open(SoundDevice::Kind::Speakers);
}

bool OpenAudioLoopback() {
    return AudioSystem::Current().Open(SoundDevice::Kind::Loopback);
}

Wave ReadAudioLoopback(double seconds) {
    SoundDevice* device = AudioSystem::Current().Device();
    if (!device || device->GetKind() != SoundDevice::Kind::Loopback) throw Error("The loopback device is not open");
    return device->Render(seconds);
}

}  // namespace Platform
