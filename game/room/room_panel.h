#pragma once

#include "platform/audio/audio_source.h"

namespace Tarnmoor {

/// Lets buttons open and close a panel, with a sound.
class RoomPanel : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> Panel;
    Platform::Ref<Platform::AudioSource> Sound;

    void Describe(Platform::Fields& fields) override;

    void Open() { Show(true); }
    void Close() { Show(false); }

private:
    void Show(bool isOpen) const;
};

}  // namespace Tarnmoor
