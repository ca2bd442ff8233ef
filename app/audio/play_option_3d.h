#pragma once

#include "foundation/common.h"
#include "platform/audio/audio_source.h"

namespace Tallowick::Core::Audio {

/// Where and how an effect sounds in the world.
struct PlayOption3D {
    static constexpr float kMostDopplerLevel = 5;
    static constexpr int kMostSpread = 360;

    Vec3 WorldPosition{0};
    float SpatialBlend = 0;  ///< From 0, everywhere alike, to 1, at `WorldPosition` only.
    float DopplerLevel = 0;  ///< Applied within 0 to 5.
    int Spread = 0;          ///< Degrees, applied within 0 to 360.
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0;  ///< Metres.
    float MaxDistance = 0;  ///< Metres.

    /// All zero: it asks for the default option.
    static const PlayOption3D Empty;

    /// A sound everywhere alike, with the engine's usual distances.
    static PlayOption3D GenerateDefaultOption();

    /// Moves `source` to the position and gives it the other fields. False for a missing source.
    bool ApplyOption(const Ref<AudioSource>& source) const;

    /// Positions count as equal within a hundred-thousandth of a metre, the other fields only when exactly so.
    bool operator==(const PlayOption3D& other) const;
};

}  // namespace Tallowick::Core::Audio
