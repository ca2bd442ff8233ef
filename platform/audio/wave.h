#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A stretch of sound.
struct Wave {
    int SampleRate = 44100;      ///< Frames per second.
    int Channels = 1;            ///< 1, or 2 for left and right.
    std::vector<float> Samples;  ///< From -1 to 1; the channels take turns.

    float Seconds() const { return float(double(Samples.size()) / Channels / SampleRate); }
};

/// Reads a mono or stereo WAV file of 8- to 32-bit integers or 32-bit floats. Throws a `DataError` for anything else.
Wave ReadWav(std::string_view file);
/// A 16-bit WAV file. Samples beyond the range are clipped.
std::string WriteWav(const Wave& wave);

}  // namespace Platform
