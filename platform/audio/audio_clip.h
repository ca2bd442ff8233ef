#pragma once

#include "platform/audio/wave.h"
#include "platform/scene/resources.h"

namespace Platform {

/// A sound in the content. It keeps no samples: the device reads them when it first needs them.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".wav"};
    static Asset<AudioClip> Load(const ResourceFile& file) { return std::make_shared<AudioClip>(file); }

    /// Throws a `DataError` when the file is damaged.
    explicit AudioClip(ResourceFile source) : file(std::move(source)), length(Read().Seconds()) {}

    const std::string& Name() const { return file.Name; }
    /// Seconds.
    float Length() const { return length; }
    Wave Read() const { return ReadWav(file.Contents()); }

    /// Hands the samples to the device now, so that playing them does not hold up a frame.
    void LoadData();
    /// Frees them until they are next needed.
    void UnloadData();

private:
    ResourceFile file;
    float length;
};

}  // namespace Platform
