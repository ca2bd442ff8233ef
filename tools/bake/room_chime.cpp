#include "platform/audio/wave.h"
#include "platform/base/maths.h"
#include "tools/bake/recipe.h"

namespace Bake {
namespace {

using namespace Platform;

constexpr int kSampleRate = 44'100;
constexpr float kSeconds = 0.5f;

/// A soft bell, `time` seconds after it was struck.
float Bell(float time, float hertz) {
    return time < 0 ? 0 : std::sin(2 * kPi * hertz * time) * Clamp01(time / 0.006f) * std::exp(-14 * time);
}

/// Two rising notes, for the room's buttons.
const Recipe kRoomChime([](const Output& output) {
    Wave wave{.SampleRate = kSampleRate, .Channels = 1};
    for (int i = 0; i < RoundToInt(kSeconds * kSampleRate); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        wave.Samples.push_back(0.3f * (Bell(time, 784) + Bell(time - 0.07f, 1175)));
    }
    output.Write("sounds/room_chime.wav", WriteWav(wave));
});

}  // namespace
}  // namespace Bake
