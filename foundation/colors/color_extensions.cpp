/*
 * Changes, measures and mixes colours channel by channel, in floats and in bytes. Float colours
 * pass through a Vec4 and back, which lets one set of templates serve both kinds, since a Color32
 * already has the channel names they read. The isRGBA flag decides whether alpha takes part. When
 * it does not, measures ignore alpha, picks and blends give an opaque result, and clamping keeps
 * the colour's own alpha.
 */
#include "foundation/colors/color_extensions.h"

#include "platform/ui/graphic.h"

namespace Tallowick::ColorExtensions {
namespace {

Vec4 Channels(const Color& c) {
    return c.ToVec4();
}
Color FromChannels(const Vec4& v) {
    return {v.r, v.g, v.b, v.a};
}
/// `value` in the place of channel `index`.
void SetChannel(Platform::UI::Graphic* image, int index, float value) {
    if (!image) return;
    // The whole colour is read and written back, so the other three channels keep their values.
    // The index runs from 0 for red to 3 for alpha.
    Vec4 channels = Channels(image->GetColor());
    channels[index] = value;
    image->SetColor(FromChannels(channels));
}

template <class Vector>
auto Largest(const Vector& c, bool isRGBA) {
    const auto rgb = std::max({c.r, c.g, c.b});
    return isRGBA ? std::max(rgb, c.a) : rgb;
}
template <class Vector>
auto Smallest(const Vector& c, bool isRGBA) {
    const auto rgb = std::min({c.r, c.g, c.b});
    return isRGBA ? std::min(rgb, c.a) : rgb;
}

// `opaque` is full alpha on the vector's own scale, 1 for floats and 255 for bytes. Without isRGBA
// it replaces the alpha of both inputs.
template <class Vector>
Vector PerChannel(const Vector& a, const Vector& b, bool isRGBA, auto pick, typename Vector::value_type opaque) {
    return Vector(pick(a.r, b.r), pick(a.g, b.g), pick(a.b, b.b), isRGBA ? pick(a.a, b.a) : opaque);
}

template <class Vector>
Vector ClampChannels(const Vector& c, const Vector& min, const Vector& max, bool isRGBA) {
    // The lower limit is tested first. If the limits are crossed, a value below `low` becomes
    // `low` and any other becomes `high`.
    const auto clamp = [](auto value, auto low, auto high) { return value < low ? low : value > high ? high : value; };
    return Vector(clamp(c.r, min.r, max.r), clamp(c.g, min.g, max.g), clamp(c.b, min.b, max.b),
                  isRGBA ? clamp(c.a, min.a, max.a) : c.a);
}

Vec4 Blend(const Vec4& c1, const Vec4& c2, float t, bool isRGBA, float opaque) {
    // Nothing limits `t` here: going from 0.2 to 0.6, 0.5 gives 0.4 and 1.5 goes on to 0.8.
    // Callers that want to stay between the two colours clamp it first.
    Vec4 blended = c1 + (c2 - c1) * t;
    if (!isRGBA) blended.a = opaque;
    return blended;
}

}  // namespace

void SetRed(Platform::UI::Graphic* image, float red) {
    SetChannel(image, 0, red);
}
void SetGreen(Platform::UI::Graphic* image, float green) {
    SetChannel(image, 1, green);
}
void SetBlue(Platform::UI::Graphic* image, float blue) {
    SetChannel(image, 2, blue);
}
void SetAlpha(Platform::UI::Graphic* image, float alpha) {
    SetChannel(image, 3, alpha);
}

Color Complementary(const Color& color) {
    // A channel above 1 comes out negative, as nothing is clamped; alpha is kept.
    return {1 - color.R, 1 - color.G, 1 - color.B, color.A};
}
Color32 Complementary(const Color32& color) {
    return Color32(255 - color.r, 255 - color.g, 255 - color.b, color.a);
}

float GetLightness(const Color& c) {
    return (MaxChannel(c, false) + MinChannel(c, false)) / 2;
}
int GetLightness(const Color32& c) {
    // The bytes are added as ints, so 255 + 255 does not wrap. The half is dropped: 255 and 100
    // give 177.
    return (MaxChannel(c, false) + MinChannel(c, false)) / 2;
}

float MaxChannel(const Color& c, bool isRGBA) {
    return Largest(Channels(c), isRGBA);
}
float MinChannel(const Color& c, bool isRGBA) {
    return Smallest(Channels(c), isRGBA);
}
std::uint8_t MaxChannel(const Color32& c, bool isRGBA) {
    return Largest(c, isRGBA);
}
std::uint8_t MinChannel(const Color32& c, bool isRGBA) {
    return Smallest(c, isRGBA);
}

float GetAverage(const Color& c) {
    return (c.R + c.G + c.B) * Div3;
}
std::uint8_t GetAverage(const Color32& c) {
    // The sum, at most 765, is made in int and so does not wrap; the cast then drops the fraction.
    return static_cast<std::uint8_t>(static_cast<float>(c.r + c.g + c.b) * Div3);
}

Color Min(const Color& a, const Color& b, bool isRGBA) {
    // Each channel is picked on its own, so the result may be neither input: the least of (0.2,
    // 0.8, 0.5) and (0.6, 0.1, 0.5) is (0.2, 0.1, 0.5).
    return FromChannels(PerChannel(
        Channels(a), Channels(b), isRGBA, [](float x, float y) { return std::min(x, y); }, 1));
}
Color Max(const Color& a, const Color& b, bool isRGBA) {
    return FromChannels(PerChannel(
        Channels(a), Channels(b), isRGBA, [](float x, float y) { return std::max(x, y); }, 1));
}
Color32 Min(const Color32& a, const Color32& b, bool isRGBA) {
    return PerChannel(
        a, b, isRGBA, [](std::uint8_t x, std::uint8_t y) { return std::min(x, y); }, 255);
}
Color32 Max(const Color32& a, const Color32& b, bool isRGBA) {
    return PerChannel(
        a, b, isRGBA, [](std::uint8_t x, std::uint8_t y) { return std::max(x, y); }, 255);
}

Color Clamp(const Color& c, const Color& min, const Color& max, bool isRGBA) {
    return FromChannels(ClampChannels(Channels(c), Channels(min), Channels(max), isRGBA));
}
Color32 Clamp(const Color32& c, const Color32& min, const Color32& max, bool isRGBA) {
    return ClampChannels(c, min, max, isRGBA);
}
Color Clamp01(const Color& c, bool isRGBA) {
    // Without isRGBA an alpha outside the limits passes through unchanged.
    return Clamp(c, kClear, kWhite, isRGBA);
}

Color Lerp(const Color& c1, const Color& c2, float t, bool isRGBA) {
    return LerpUnclamped(c1, c2, Platform::Clamp01(t), isRGBA);
}
Color32 Lerp(const Color32& c1, const Color32& c2, float t, bool isRGBA) {
    // The blend is made in floats on the byte scale, hence an opaque alpha of 255. Clamping `t`
    // keeps each channel between its two ends, and so within a byte.
    const Vec4 blended = Blend(Vec4(c1), Vec4(c2), Platform::Clamp01(t), isRGBA, 255);
    // Converting to bytes drops fractions, so the value is rounded first: a quarter of the way
    // from 0 to 255 is 63.75, which gives 64 and not 63.
    return Color32(glm::round(blended));
}
Color LerpUnclamped(const Color& c1, const Color& c2, float t, bool isRGBA) {
    // With `t` outside 0 to 1 the channels may leave that range too, and they are returned that
    // way.
    return FromChannels(Blend(Channels(c1), Channels(c2), t, isRGBA, 1));
}

}  // namespace Tallowick::ColorExtensions
