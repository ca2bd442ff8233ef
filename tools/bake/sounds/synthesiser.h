#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/wave.h"

namespace Bake {

/// Hertz, for a MIDI note number: 60 is middle C.
float Frequency(float note);

/// The colour of a struck or plucked note.
struct Instrument {
    struct Partial {
        float Ratio;  ///< Of the note's frequency.
        float Level;
        float Decay;  ///< Per second.
    };

    std::vector<Partial> Partials;
    float Attack = 0.008f;  ///< Seconds; never 0, which would click.
    float Release = 0.08f;  ///< Seconds after the note's end.
};

inline const Instrument kBell{{{1, 1, 7}, {2, 0.3f, 10}, {3.01f, 0.14f, 16}}, 0.004f};
inline const Instrument kMarimba{{{1, 1, 7}, {4, 0.2f, 28}}, 0.005f};
inline const Instrument kPiano{{{1, 1, 1.3f}, {2, 0.3f, 2.4f}, {3, 0.08f, 4}}, 0.015f, 0.2f};
inline const Instrument kVibes{{{1, 1, 2.2f}, {4, 0.1f, 9}}, 0.012f, 0.25f};
inline const Instrument kBass{{{1, 1, 2}, {2, 0.45f, 3.5f}, {3, 0.15f, 6}}, 0.015f};
inline const Instrument kPop{{{1, 1, 26}}, 0.004f, 0.03f};

/// A mono recording that notes and noises are laid into. Times are seconds.
class Track {
public:
    enum class Ending { Fades, Loops };

    /// In a track that loops, what rings past the end comes in again at the start, so that there is no seam.
    explicit Track(float seconds, Ending ending = Ending::Fades, int sampleRate = 44100);

    /// `bend` is the semitones by which the pitch glides during the note.
    Track& Note(const Instrument& instrument, float start, float note, float length, float level = 1, float bend = 0);
    /// The notes one after another, `step` apart, each ringing for `length`.
    Track& Run(const Instrument& instrument, float start, const std::vector<float>& notes, float step, float length);
    /// A breath of noise between two frequencies, which swells for `attack` and dies away over the rest.
    Track& Noise(float start, float length, float lowHertz, float highHertz, float level, float attack = 0.01f);
    /// Adds one later, quieter copy of everything so far.
    Track& Echo(float delay, float level);

    /// A WAV file whose loudest sample is at `peak`.
    std::string ToWav(float peak) const;

private:
    void Add(float start, float length, const auto& sampleAt);

    Platform::Wave wave;
    Ending ending;
};

}  // namespace Bake
