#include <fmt/format.h>

#include "tools/bake/recipe.h"
#include "tools/bake/sounds/synthesiser.h"

namespace Bake {
namespace {

/// A pump's pulse under a hiss of steam.
Track Machine() {
    Track track(2, Track::Ending::Loops);
    for (int pulse = 0; pulse < 8; ++pulse) {
        const float start = 0.25f * static_cast<float>(pulse);
        track.Note(kBass, start, 45, 0.25f, 0.12f).Noise(start, 0.8f, 900, 3500, 0.5f, 0.25f);
        track.Note(kPop, start + 0.1f, static_cast<float>(62 + pulse * 5 % 9), 0.07f, 0.12f, 5);
    }
    return track;
}

// All are in C major, like the music. Those that come in bursts are the quietest, and the stations' leave room for
// the six machines, two counters and two doors of a full café to sound together.
const Recipe kEffects([](const Output& output) {
    const auto write = [&](std::string_view name, float peak, const Track& track) {
        output.Write(fmt::format("sounds/{}.wav", name), track.ToWav(peak));
    };
    write("open", 0.6f, Track(0.4f).Run(kMarimba, 0, {72, 79}, 0.07f, 0.22f));
    write("close", 0.5f, Track(0.4f).Run(kMarimba, 0, {76, 69}, 0.07f, 0.22f));
    write("button", 0.55f, Track(0.14f).Note(kPop, 0, 72, 0.08f, 1, 7));
    write("unlock", 0.75f,
          Track(1.1f)
              .Note(kPop, 0, 48, 0.12f, 2, 12)
              .Run(kBell, 0.06f, {72, 76, 79, 84}, 0.07f, 0.5f)
              .Echo(0.17f, 0.25f));
    write("summon", 0.7f,
          Track(1.3f)
              .Noise(0, 0.7f, 2000, 7000, 1, 0.3f)
              .Run(kBell, 0, {72, 74, 76, 79, 81, 84, 88}, 0.055f, 0.5f)
              .Echo(0.2f, 0.3f));
    write("merge", 0.65f,
          Track(0.8f)
              .Note(kPop, 0, 60, 0.1f, 1, 7)
              .Note(kPop, 0.09f, 67, 0.1f, 1, 7)
              .Run(kBell, 0.2f, {79, 84}, 0, 0.45f));
    write("levelup", 0.8f,
          Track(1.8f)
              .Run(kVibes, 0, {67, 72, 76}, 0.12f, 0.12f)
              .Run(kVibes, 0.4f, {60, 72, 76, 79, 84}, 0.02f, 0.8f)
              .Echo(0.22f, 0.25f));

    write("money", 0.35f, Track(0.35f).Run(kBell, 0, {88, 93}, 0.045f, 0.18f));
    write("stack", 0.5f, Track(0.14f).Note(kPop, 0, 64, 0.08f, 1, 9));
    write("counter", 0.45f, Track(0.8f).Noise(0, 0.09f, 600, 4000, 2).Run(kBell, 0.08f, {91, 96}, 0.02f, 0.55f));
    write("door", 0.35f, Track(0.9f).Noise(0, 0.35f, 200, 900, 1.5f, 0.1f).Run(kBell, 0.04f, {88, 84}, 0.16f, 0.5f));
    write("machine", 0.2f, Machine());
});

}  // namespace

}  // namespace Bake
