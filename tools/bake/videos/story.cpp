// The first story: how the café came back to life, in three short cuts. Each frame is drawn as a picture in the
// style of the interface, so that the cuts look like the rest of the game.

#include <cmath>
#include <numbers>

#include "platform/render/image.h"
#include "platform/video/theora.h"
#include "tools/bake/recipe.h"

namespace Bake {
namespace {

using namespace Platform;

constexpr int kWidth = 416, kHeight = 320;
constexpr int kFramesPerSecond = 12;
constexpr float kCutSeconds = 3;
constexpr float kOutline = 6;  ///< Of every shape, as in the sprites.

/// Draws one frame, `t` seconds into its cut, as the inside of an SVG.
using Scene = std::string (*)(float t);

float Wave(float t, float period, float phase = 0) {
    return std::sin(2 * std::numbers::pi_v<float> * (t / period + phase));
}

std::string Rect(float x, float y, float w, float h, std::string_view fill, float r = 10) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" stroke="#4A2C22" )"
                       R"(stroke-width="{}" stroke-linejoin="round"/>)",
                       x, y, w, h, r, fill, kOutline);
}

std::string Circle(float x, float y, float r, std::string_view fill, float outline = kOutline) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="#4A2C22" stroke-width="{}"/>)", x, y, r,
                       fill, outline);
}

/// A café front with its door at `x`, lit or shut up.
std::string Cafe(float x, bool isOpen) {
    std::string svg = Rect(x - 150, 90, 300, 190, isOpen ? "#E3BC8C" : "#C9B59B", 8);
    svg += Rect(x - 165, 70, 330, 36, isOpen ? "#B9794A" : "#8C6E58", 8);
    // The awning: stripes when open, a grey sheet before.
    for (int i = 0; i < 6; ++i) {
        const std::string_view colour = !isOpen ? "#9E9488" : i % 2 == 0 ? "#F2765E" : "#FFF3DC";
        svg += fmt::format(R"(<path d="M{} 106h55v26a27 27 0 0 1-55 0Z" fill="{}" stroke="#4A2C22" stroke-width="4"/>)",
                           x - 165 + i * 55, colour);
    }
    svg += Rect(x - 35, 170, 70, 110, isOpen ? "#2A9D8F" : "#6B5A4E", 6);
    svg += Circle(x + 20, 228, 5, "#FFD166", 3);
    for (const float side : {-1.0f, 1.0f}) {
        const float wx = x + side * 95 - 40;
        svg += Rect(wx, 160, 80, 70, isOpen ? "#FFD166" : "#5C6470", 6);
        if (!isOpen) {
            svg += fmt::format(R"(<path d="M{} 165l70 60M{} 170l60-8" stroke="#B9794A" stroke-width="10" )"
                               R"(stroke-linecap="round"/>)",
                               wx + 5, wx + 10);
        } else {
            svg += fmt::format(R"(<path d="M{} 195h80M{} 160v70" stroke="#4A2C22" stroke-width="4"/>)", wx, wx + 40);
        }
    }
    return svg;
}

/// The street at dusk, the café shut up, leaves drifting past.
std::string EmptyStreet(float t) {
    // Dusk, in bands from the night above to the last of the sun.
    std::string svg;
    constexpr std::string_view kBands[] = {"#34496B", "#5B5A86", "#9B72CF", "#D9788A", "#F2765E"};
    for (int i = 0; i < std::ssize(kBands); ++i)
        svg += fmt::format(R"(<rect y="{}" width="416" height="70" fill="{}"/>)", i * 60, kBands[i]);
    svg += Circle(330, 60 + 4 * t, 22, "#FFF3DC", 0);
    // The view creeps in towards the door.
    const float zoom = 1 + 0.04f * t;
    svg += fmt::format(R"svg(<g transform="translate(208 200) scale({}) translate(-208 -200)">)svg", zoom);
    svg += Rect(-20, 272, 456, 60, "#5C6470", 0) + Rect(-20, 262, 456, 18, "#DDD5C8", 0);
    svg += Cafe(208, false);
    svg += "</g>";
    for (int i = 0; i < 3; ++i) {
        const float x = std::fmod(40 + 150 * i + 70 * t, 460) - 20, y = 120 + 50 * i + 10 * Wave(t, 1.5f, i * 0.3f);
        svg += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="12" ry="6" fill="#E5A04F" stroke="#4A2C22" )"
                           R"svg(stroke-width="3" transform="rotate({} {} {})"/>)svg",
                           x, y, 40 * Wave(t, 1, i * 0.25f), x, y);
    }
    return svg;
}

/// On the counter, the first cup, steaming, and the keys beside it.
std::string FirstCup(float t) {
    std::string svg = R"(<rect width="416" height="320" fill="#F5DFBA"/>)";
    svg += Rect(250, 30, 130, 110, "#8ECAE6", 10) + fmt::format(R"(<path d="M315 30v110M250 85h130" )"
                                                                R"(stroke="#4A2C22" stroke-width="5"/>)");
    svg += Rect(-20, 220, 456, 120, "#B9794A", 0) + Rect(-20, 210, 456, 22, "#E3BC8C", 0);
    // The cup.
    svg += fmt::format(R"(<path d="M150 140h110l-12 80h-86Z" fill="#FFF3DC" stroke="#4A2C22" stroke-width="{}" )"
                       R"(stroke-linejoin="round"/>)",
                       kOutline);
    svg += fmt::format(R"(<path d="M258 158a22 22 0 0 1 0 40" fill="none" stroke="#4A2C22" stroke-width="14"/>)"
                       R"(<path d="M258 158a22 22 0 0 1 0 40" fill="none" stroke="#FFF3DC" stroke-width="6"/>)");
    svg += R"(<ellipse cx="205" cy="143" rx="52" ry="8" fill="#7A4A32"/>)";
    svg += R"(<rect x="160" y="170" width="90" height="16" fill="#F2765E"/>)";
    // The steam rises and sways.
    for (int i = 0; i < 3; ++i) {
        const float rise = std::fmod(t * 30 + i * 25, 75), x = 185 + 20 * i + 6 * Wave(t, 1.2f, i * 0.3f);
        svg += fmt::format(R"(<path d="M{} {}q12 -15 0 -30t0 -30" fill="none" stroke="#FFFFFF" stroke-width="8" )"
                           R"(stroke-linecap="round" opacity="{}"/>)",
                           x, 125 - rise, std::clamp(1 - rise / 75, 0.0f, 1.0f));
    }
    // The keys, which glint now and then.
    svg += Circle(80, 200, 14, "none") + Rect(90, 195, 50, 10, "#FFD166", 4);
    svg += fmt::format(R"(<path d="M128 205v8M138 205v6" stroke="#4A2C22" stroke-width="5"/>)");
    svg += fmt::format(R"(<path d="M100 182l4 -10 4 10 10 4 -10 4 -4 10 -4 -10 -10 -4Z" fill="#FFFFFF" opacity="{}"/>)",
                       std::max(0.0f, Wave(t, 1.5f)));
    return svg;
}

/// Morning: the café is open, the sun comes up and the first guests walk in.
std::string OpenDoors(float t) {
    std::string svg = R"(<rect width="416" height="320" fill="#8ECAE6"/>)";
    svg += Circle(70, 110 - 18 * t, 30, "#FFD166");
    svg += Rect(-20, 272, 456, 60, "#5C6470", 0) + Rect(-20, 262, 456, 18, "#DDD5C8", 0);
    svg += Rect(350, 180, 16, 90, "#B9794A", 4) + Circle(358, 170, 34, "#8CCB6B");
    svg += Cafe(200, true);
    // Three guests, who bob as they walk.
    constexpr std::string_view kShirts[] = {"#F2765E", "#7FD6B8", "#9B72CF"};
    for (int i = 0; i < 3; ++i) {
        const float x = 430 + 55 * i - 70 * t, bob = 3 * std::abs(Wave(t, 0.5f, i * 0.3f));
        if (x < 190) continue;
        svg += Rect(x - 13, 232 - bob, 26, 36, std::string(kShirts[i]), 10);
        svg += Circle(x, 216 - bob, 17, "#FFE0C2");
        svg += Circle(x - 5, 214 - bob, 2.5f, "#4A2C22", 0) + Circle(x + 5, 214 - bob, 2.5f, "#4A2C22", 0);
    }
    // Sparkles over the sign.
    for (int i = 0; i < 4; ++i) {
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="4" fill="#FFFFFF" opacity="{}"/>)", 80 + 80 * i,
                           60 + 6 * Wave(t, 1, i * 0.2f), std::max(0.0f, Wave(t, 0.8f, i * 0.25f)));
    }
    return svg;
}

std::string Film(Scene scene) {
    std::vector<Image> frames;
    const int count = static_cast<int>(kCutSeconds * kFramesPerSecond);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kFramesPerSecond;
        frames.push_back(Image::FromSvg(fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
            kWidth, kHeight, scene(t))));
    }
    return WriteTheora(frames, kFramesPerSecond);
}

const Recipe kStory([](const Output& output) {
    constexpr Scene kCuts[] = {EmptyStreet, FirstCup, OpenDoors};
    for (int cut = 0; cut < std::ssize(kCuts); ++cut)
        output.Write(fmt::format("Videos/story_01_{:02}.ogv", cut + 1), Film(kCuts[cut]));
});

}  // namespace
}  // namespace Bake
