#include "platform/animation/ease.h"

#include "platform/base/maths.h"

namespace Platform {
namespace {

float InBounce(float t) {
    // Four arcs of one parabola, each half as wide and a quarter as high as the next.
    float width = 8.0f / 11;
    float center = 1;
    while (t < center - width / 2 && width > 0.1f) {
        center -= width * 0.75f;
        width /= 2;
    }
    return 7.5625f * (width * width / 4 - (t - center) * (t - center));
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Platform
