/*
 * Builds up a mono recording by adding sounds to its samples. `Note`, `Noise` and `Echo` each give
 * `Add` a function of the seconds since the sound began, and `Add` decides where its values land
 * and what becomes of those past the end. Sums may go beyond 1 in the meantime, since `ToWav`
 * scales the whole at the end.
 */
#include "tools/bake/sounds/synthesiser.h"

#include "platform/base/maths.h"
#include "platform/base/random_generator.h"

namespace Bake {

using namespace Platform;

float Frequency(float note) {
    // Note 69 is 440 Hz, and 12 semitones more double it: 81 gives 880.
    return 440 * std::exp2((note - 69) / 12);
}

Track::Track(float seconds, Ending ending, int sampleRate)
    : wave{sampleRate, 1, std::vector<float>(RoundToInt(seconds * static_cast<float>(sampleRate)))}, ending(ending) {}

void Track::Add(float start, float length, const auto& sampleAt) {
    const auto rate = static_cast<float>(wave.SampleRate);
    const std::size_t first = RoundToInt(start * rate), count = RoundToInt(length * rate), size = wave.Samples.size();
    // A looping track wraps round to its start, while a fading one drops what lies past its end.
    for (std::size_t i = 0; i < count && (ending == Ending::Loops || first + i < size); ++i) {
        wave.Samples[(first + i) % size] += sampleAt(static_cast<float>(i) / rate);
    }
}

Track& Track::Note(const Instrument& instrument, float start, float note, float length, float level, float bend) {
    const float hertz = Frequency(note), glide = (Frequency(note + bend) - hertz) / length;
    const float end = length + instrument.Release;
    Add(start, end, [&](float t) {
        // The pitch rises evenly, so the cycles so far are its integral, hence the half. Without
        // it the pitch would glide twice as far as `bend` asks.
        const float cycles = (hertz + glide * t / 2) * t;
        float sample = 0;
        for (const Instrument::Partial& partial : instrument.Partials) {
            // Whole cycles are dropped before the sine, which keeps a float's precision in long,
            // high notes.
            sample +=
                partial.Level * std::exp(-partial.Decay * t) * std::sin(2 * kPi * glm::fract(cycles * partial.Ratio));
        }
        return level * sample * glm::smoothstep(0.0f, instrument.Attack, t) * (1 - glm::smoothstep(length, end, t));
    });
    return *this;
}

Track& Track::Run(const Instrument& instrument, float start, const std::vector<float>& notes, float step,
                  float length) {
    for (const float note : notes) Note(instrument, std::exchange(start, start + step), note, length);
    return *this;
}

Track& Track::Noise(float start, float length, float lowHertz, float highHertz, float level, float attack) {
    const auto smoothing = [&](float hertz) {
        return 1 - std::exp(-2 * kPi * hertz / static_cast<float>(wave.SampleRate));
    };
    const float lowSmoothing = smoothing(lowHertz), highSmoothing = smoothing(highHertz);
    // Seeding by the start in milliseconds makes every bake give the same noise, while noises that
    // begin at different times differ: 0.25 s seeds with 250.
    RandomGenerator random(RoundToInt(start * 1000));
    float once = 0, twice = 0, rumble = 0;
    Add(start, length, [&](float t) {
        once += (random.Range(-1.0f, 1.0f) - once) * highSmoothing;
        twice += (once - twice) * highSmoothing;
        // Two low-pass filters have taken off what lies above the band; this one follows what lies
        // below it, to be subtracted. All three carry their state from sample to sample, so `Add`
        // must ask for the samples in order.
        rumble += (twice - rumble) * lowSmoothing;
        const float left = 1 - InverseLerp(attack, length, t);
        return level * (twice - rumble) * glm::smoothstep(0.0f, attack, t) * left * left;
    });
    return *this;
}

Track& Track::Echo(float delay, float level) {
    // A copy, because `Add` changes the samples while they are read: the echo would otherwise pick
    // up its own sound.
    const std::vector<float> dry = wave.Samples;
    std::size_t next = 0;
    Add(delay, wave.Seconds(), [&](float) { return next < dry.size() ? level * dry[next++] : 0; });
    return *this;
}

std::string Track::ToWav(float peak) const {
    constexpr float kFadeSeconds = 0.03f;
    Wave result = wave;
    const float gain =
        peak / std::abs(std::ranges::max(wave.Samples, {}, [](float sample) { return std::abs(sample); }));
    const float fadeLength = kFadeSeconds * static_cast<float>(wave.SampleRate);
    auto left = static_cast<float>(wave.Samples.size());
    // `left` counts the samples still to come, so a fading track sinks to exactly 0 on its last
    // one. At 44100 Hz the fade takes 1323 samples. A loop keeps its level, or its seam would be
    // heard.
    for (float& sample : result.Samples) sample *= gain * (ending == Ending::Loops ? 1 : Clamp01(--left / fadeLength));
    return WriteWav(result);
}

}  // namespace Bake
