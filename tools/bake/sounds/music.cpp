/*
 * Composes three looping tunes from tables of chords and melody and writes each as a WAV file.
 * `Play` goes through a tune's bars once for each lead, and `PlayBar` lays the bass, piano, shaker
 * and melody of one bar into the shared track. The echo comes last, because it copies just what
 * has been laid down by then.
 */
#include "tools/bake/recipe.h"
#include "tools/bake/sounds/synthesiser.h"

namespace Bake {
namespace {

constexpr int kBeatsInABar = 4;
// Both lie below every note in the tables, so a single comparison with `kHold` tells notes from
// the rest.
constexpr int kRest = 0, kHold = 1;

struct Chord {
    float Bass;
    std::vector<float> Notes;
};

const Chord kC{36, {55, 59, 64}}, kDm{38, {53, 57, 60}}, kEm{40, {55, 59, 62}};
const Chord kF{41, {57, 60, 64}}, kG{43, {53, 59, 62}}, kAm{45, {55, 60, 64}};

struct Bar {
    Chord Harmony;
    std::array<int, 8> Melody;  ///< A note, a rest or a hold for each half beat.
};

/// Eight bars, played twice: the second time with a shaker and the other lead.
struct Tune {
    float BeatsPerMinute;
    float Swing;  ///< The share of a beat that its first half takes.
    std::array<Instrument, 2> Leads;
    std::vector<Bar> Bars;
};

void PlayBar(Track& track, const Tune& tune, const Bar& bar, float start, int round) {
    const float beat = 60 / tune.BeatsPerMinute;
    const auto at = [&](int half) {
        // Even halves fall on the beat, odd ones later by the swing. At 100 beats per minute a
        // beat lasts 0.6 s, so with a swing of 0.62 half 3 comes at 0.6 * 1.62 = 0.972 s. Half 8
        // is the end of the bar, which the melody's last note relies on.
        return start + beat * (std::floor(static_cast<float>(half) / 2) + (half % 2 == 1 ? tune.Swing : 0));
    };

    // The root on the first beat, the fifth, 7 semitones up, on the third, and a short octave on
    // the last half beat to lead into the next bar.
    track.Note(kBass, at(0), bar.Harmony.Bass, 1.4f * beat, 0.8f).Note(kBass, at(4), bar.Harmony.Bass + 7, beat, 0.6f);
    track.Note(kBass, at(7), bar.Harmony.Bass + 12, 0.3f * beat, 0.35f);
    for (const float note : bar.Harmony.Notes) {
        track.Note(kPiano, at(0), note, 1.2f * beat, 0.22f).Note(kPiano, at(3), note, 2 * beat, 0.17f);
    }
    for (int half = 0; half < std::ssize(bar.Melody); ++half) {
        // The first round has a tick on the second and fourth beats, halves 2 and 6. The second
        // round adds softer ones on all the other halves.
        if (round > 0 || half % 4 == 2) track.Noise(at(half), 0.1f, 3000, 8000, half % 4 == 2 ? 0.3f : 0.12f, 0.015f);
        if (bar.Melody[half] <= kHold) continue;
        // A note lasts through the holds that follow it: in {76, _, 79, ...} the 76 ends at half
        // 2, a full beat later. The search stops at the bar line, so a note cannot be held into
        // the next bar, and a hold that opens a bar is silent.
        int end = half + 1;
        while (end < std::ssize(bar.Melody) && bar.Melody[end] == kHold) ++end;
        track.Note(tune.Leads[round], at(half), static_cast<float>(bar.Melody[half]), at(end) - at(half), 0.55f);
    }
}

Track Play(const Tune& tune) {
    constexpr int kSampleRate = 22050;  // Nothing in it is bright enough to need more.
    const float beat = 60 / tune.BeatsPerMinute;
    const float barLength = kBeatsInABar * beat;
    // Eight bars of 2.4 s for two leads make 38.4 s at 100 beats per minute. The length must match
    // the bars exactly, or the loop would come round off the beat.
    Track track(barLength * static_cast<float>(tune.Bars.size() * tune.Leads.size()), Track::Ending::Loops,
                kSampleRate);
    float start = 0;
    for (int round = 0; round < std::ssize(tune.Leads); ++round) {
        // `exchange` hands over the bar's start and moves `start` on to the next one.
        for (const Bar& bar : tune.Bars) PlayBar(track, tune, bar, std::exchange(start, start + barLength), round);
    }
    return track.Echo(0.75f * beat, 0.18f);
}

const Recipe kMusic([](const Output& output) {
    constexpr int o = kRest, _ = kHold;
    // clang-format off
    const std::pair<std::string_view, Tune> tunes[] = {
        {"morning", {100, 0.62f, {kVibes, kMarimba}, {
            {kC, {76, _, 79, _, 76, 74, 72, _}},
            {kAm, {69, _, 72, 76, _, _, o, o}},
            {kDm, {77, _, 76, 74, _, 72, 69, _}},
            {kG, {71, _, 74, _, _, _, o, 67}},
            {kEm, {76, _, 79, _, 83, _, 79, _}},
            {kAm, {81, _, 79, 76, _, _, o, 72}},
            {kDm, {74, _, 77, _, 76, 74, 72, _}},
            {kG, {74, _, _, _, 71, _, o, o}}}}},
        {"drizzle", {80, 0.5f, {kPiano, kVibes}, {
            {kF, {72, _, _, 76, 77, _, 76, _}},
            {kEm, {74, _, _, _, 71, _, o, o}},
            {kDm, {69, _, _, 72, 74, _, 77, _}},
            {kC, {76, _, _, _, _, _, o, o}},
            {kF, {81, _, _, 79, 77, _, 76, _}},
            {kEm, {79, _, _, _, 74, _, 71, _}},
            {kAm, {72, _, 76, _, 69, _, _, 72}},
            {kG, {74, _, _, _, _, _, o, o}}}}},
        {"terrace", {112, 0.58f, {kMarimba, kVibes}, {
            {kC, {67, 72, o, 76, _, 72, 76, _}},
            {kEm, {79, _, o, 76, 74, _, o, o}},
            {kF, {69, 72, o, 77, _, 76, 72, _}},
            {kG, {74, _, _, 71, 67, _, o, o}},
            {kAm, {69, 72, o, 76, _, 79, 81, _}},
            {kF, {81, _, 79, 77, _, 76, 72, _}},
            {kDm, {74, _, 77, _, 81, _, 77, _}},
            {kG, {79, _, 74, _, 71, _, o, o}}}}},
    };
    // clang-format on
    for (const auto& [name, tune] : tunes) output.Write(fmt::format("music/{}.wav", name), Play(tune).ToWav(0.7f));
});

}  // namespace

}  // namespace Bake
