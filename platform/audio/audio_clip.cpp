/*
 * Forwards to the current engine's device, and does nothing while none is open; `LoadData` needs a
 * clip that a shared pointer owns.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_system.h"

namespace Platform {

void AudioClip::LoadData() {
    if (SoundDevice* device = AudioSystem::Current().Device()) device->Load(shared_from_this());
}

void AudioClip::UnloadData() {
    if (SoundDevice* device = AudioSystem::Current().Device()) device->Unload(*this);
}

}  // namespace Platform
