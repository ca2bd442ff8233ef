#pragma once

#include "platform/model/model_data.h"
#include "platform/scene/resources.h"

namespace Platform {

/// Keyframes for the local positions, rotations and scales of named objects.
///
/// It comes from a model, as "models/people/clips#Walk", or from JSON, where an empty node is the animated object:
///
///     {"Tracks": [{"Node": "Logo", "Property": "Scale", "Times": [0, 0.4], "Values": [0, 1]}]}
struct AnimationClip {
    static constexpr std::array<std::string_view, 3> kExtensions{".glb", ".gltf", ".json"};
    static Asset<AnimationClip> Load(const ResourceFile& file);

    explicit AnimationClip(ClipData data);

    std::string Name;
    std::vector<TrackData> Tracks;
    float Length = 0;  ///< Seconds.
};

/// The track's value at `seconds`; before its first key and after its last, that key's.
Vec4 Sample(const TrackData& track, float seconds);

}  // namespace Platform
