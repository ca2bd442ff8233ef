#pragma once

#include <string>

#include <glm/glm.hpp>

#include "foundation/common.h"

namespace Platform::UI {
class Graphic;
}

/// Sums and measures of colours, both of float channels (0 to 1) and of byte channels (0 to 255), and the names that
/// tint the framework's log text.
namespace Tallowick::ColorExtensions {

/// A colour of byte channels; its channels are r, g, b and a.
using Color32 = glm::u8vec4;

inline constexpr float Div3 = 0.33333334f;

// One channel of a graphic's colour. A missing graphic is left alone.
void SetRed(Platform::UI::Graphic* image, float red);
void SetGreen(Platform::UI::Graphic* image, float green);
void SetBlue(Platform::UI::Graphic* image, float blue);
void SetAlpha(Platform::UI::Graphic* image, float alpha);

Color Complementary(const Color& color);
Color32 Complementary(const Color32& color);
float GetLightness(const Color& c);
/// The halving drops its remainder.
int GetLightness(const Color32& c);
/// Of the red, green and blue; with `isRGBA`, of the alpha too.
float MaxChannel(const Color& c, bool isRGBA);
float MinChannel(const Color& c, bool isRGBA);
std::uint8_t MaxChannel(const Color32& c, bool isRGBA);
std::uint8_t MinChannel(const Color32& c, bool isRGBA);
float GetAverage(const Color& c);
std::uint8_t GetAverage(const Color32& c);

/// Brightness as eyes see it: one weighting of red, green and blue. Byte colours give whole numbers, truncated.
struct Luminosity {
    float Red, Green, Blue;  ///< The share of each channel.

    float operator()(const Color& c) const { return Red * c.R + Green * c.G + Blue * c.B; }
    int operator()(const Color32& c) const { return static_cast<int>(Red * c.r + Green * c.g + Blue * c.b); }
};
inline constexpr Luminosity GetLuminosity{0.21f, 0.72f, 0.07f};
inline constexpr Luminosity GetLuminosity_BT709{0.2125f, 0.7154f, 0.0721f};
inline constexpr Luminosity GetLuminosity_RMY{0.5f, 0.419f, 0.081f};
inline constexpr Luminosity GetLuminosity_Y{0.299f, 0.587f, 0.114f};

// Channel by channel. Without `isRGBA` the alpha is left out and comes out opaque, but for `Clamp`, which keeps it.
Color Min(const Color& a, const Color& b, bool isRGBA);
Color Max(const Color& a, const Color& b, bool isRGBA);
Color32 Min(const Color32& a, const Color32& b, bool isRGBA);
Color32 Max(const Color32& a, const Color32& b, bool isRGBA);
/// The lower bound wins where the bounds cross.
Color Clamp(const Color& c, const Color& min, const Color& max, bool isRGBA);
Color32 Clamp(const Color32& c, const Color32& min, const Color32& max, bool isRGBA);
Color Clamp01(const Color& c, bool isRGBA);
Color Lerp(const Color& c1, const Color& c2, float t, bool isRGBA);
Color32 Lerp(const Color32& c1, const Color32& c2, float t, bool isRGBA);
Color LerpUnclamped(const Color& c1, const Color& c2, float t, bool isRGBA);

/// The game's log has no colours, so a tinted text is the text itself.
inline std::string WithColor(std::string_view s, const Color& /*color*/) {
    return std::string(s);
}
inline constexpr auto kPlainText = [](std::string_view s) { return std::string(s); };

// The names of the colours, each tinting a text.
inline constexpr auto MediumVioletRed = kPlainText, DeepPink = kPlainText, PaleVioletRed = kPlainText,
                      HotPink = kPlainText, LightPink = kPlainText, Pink = kPlainText, DarkRed = kPlainText,
                      Red = kPlainText, Firebrick = kPlainText, Crimson = kPlainText, IndianRed = kPlainText,
                      LightCoral = kPlainText, Salmon = kPlainText, DarkSalmon = kPlainText, LightSalmon = kPlainText,
                      OrangeRed = kPlainText, Tomato = kPlainText, DarkOrange = kPlainText, Coral = kPlainText,
                      Orange = kPlainText, DarkKhaki = kPlainText, Gold = kPlainText, Khaki = kPlainText,
                      PeachPuff = kPlainText, Yellow = kPlainText, PaleGoldenrod = kPlainText, Moccasian = kPlainText,
                      PapyaWhip = kPlainText, LemonChiffon = kPlainText, LightYellow = kPlainText, Maroon = kPlainText,
                      Brown = kPlainText, SaddleBrown = kPlainText, Sienna = kPlainText, Chocolate = kPlainText,
                      DarkGoldenrod = kPlainText, Peru = kPlainText, RosyBrown = kPlainText, Goldenrod = kPlainText,
                      SandyBrown = kPlainText, Tan = kPlainText, Burlywood = kPlainText, Wheat = kPlainText,
                      NavajoWhite = kPlainText, Bisque = kPlainText, BlanchedAlmond = kPlainText, Cornsilk = kPlainText,
                      DarkGreen = kPlainText, Green = kPlainText, DarkOliveGreen = kPlainText, ForestGreen = kPlainText,
                      SeaGreen = kPlainText, Olive = kPlainText, OliveDrab = kPlainText, MediumSeaGreen = kPlainText,
                      LimeGreen = kPlainText, Lime = kPlainText, SpringGreen = kPlainText,
                      MediumSpringGreen = kPlainText, DarkSeaGreen = kPlainText, MediumAquamarine = kPlainText,
                      YellowGreen = kPlainText, LawnGreen = kPlainText, Charteuse = kPlainText, LightGreen = kPlainText,
                      GreenYellow = kPlainText, PaleGreen = kPlainText, Teal = kPlainText, DarkCyan = kPlainText,
                      LightSeaGreen = kPlainText, CadetBlue = kPlainText, DarkTurquoise = kPlainText,
                      MediumTurquoise = kPlainText, Turquoise = kPlainText, Aqua = kPlainText, Cyan = kPlainText,
                      Aquamarine = kPlainText, PaleTurquoise = kPlainText, LightCyan = kPlainText, Navy = kPlainText,
                      DarkBlue = kPlainText, MediumBlue = kPlainText, Blue = kPlainText, MidnightBlue = kPlainText,
                      RoyalBlue = kPlainText, SteelBlue = kPlainText, DodgerBlue = kPlainText, DeepSkyBlue = kPlainText,
                      CornflowerBlue = kPlainText, SkyBlue = kPlainText, LightSkyBlue = kPlainText,
                      LightSteelBlue = kPlainText, LightBlue = kPlainText, PowderBlue = kPlainText, Indigo = kPlainText,
                      Purple = kPlainText, DarkMagenta = kPlainText, DarkViolet = kPlainText,
                      DarkSlateBlue = kPlainText, BlueViolet = kPlainText, DarkOrchid = kPlainText,
                      Fuchsia = kPlainText, Magenta = kPlainText, SlateBlue = kPlainText, MediumSlateBlue = kPlainText,
                      MediumOrchid = kPlainText, MediumPurple = kPlainText, Orchid = kPlainText, Violet = kPlainText,
                      Plum = kPlainText, Thistle = kPlainText, Lavender = kPlainText, MistyRose = kPlainText,
                      AntiqueWhite = kPlainText, Linen = kPlainText, Beige = kPlainText, WhiteSmoke = kPlainText,
                      LavenderBlush = kPlainText, OldLace = kPlainText, AliceBlue = kPlainText, Seashell = kPlainText,
                      GhostWhite = kPlainText, Honeydew = kPlainText, FloralWhite = kPlainText, Azure = kPlainText,
                      MintCream = kPlainText, Snow = kPlainText, Ivory = kPlainText, White = kPlainText,
                      Black = kPlainText, DarkSlateGray = kPlainText, DimGray = kPlainText, SlateGray = kPlainText,
                      Gray = kPlainText, LightSlateGray = kPlainText, DarkGray = kPlainText, Silver = kPlainText,
                      LightGray = kPlainText, Gainsboro = kPlainText;

}  // namespace Tallowick::ColorExtensions
