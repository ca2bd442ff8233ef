#include "tools/bake/models/foods.h"
#include "tools/bake/pictures/studio.h"

namespace Bake {
namespace {

constexpr Vec2 kSun{42, 22};
constexpr int kDetail = 4;
/// Degrees. Every food is seen from one angle, so that the icons make a set; this one shows a cup's top and a cookie's
/// face alike.
constexpr float kFoodPitch = 32;
constexpr int kSide = 256;
constexpr int kOutline = 7;  ///< Pixels.
constexpr float kMargin = (kOutline + 3.0f) / kSide;

/// How much of the outline covers a pixel: all of it near the picture, fading over the last pixels.
float OutlineAt(const Image& picture, int x, int y) {
    float cover = 0;
    for (int v = std::max(y - kOutline, 0); v <= std::min(y + kOutline, picture.Height() - 1); ++v) {
        for (int u = std::max(x - kOutline, 0); u <= std::min(x + kOutline, picture.Width() - 1); ++u) {
            const float alpha = picture.At(u, v).a / 255.0f;
            if (alpha > 0) cover = std::max(cover, (kOutline + alpha - glm::length(Vec2(u - x, v - y)) - 0.5f) / 1.5f);
        }
    }
    return Clamp01(cover);
}

Image Outlined(const Image& picture) {
    Image outlined = picture;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color color = ToColor(picture.At(x, y));
            if (color.A < 1)
                outlined.At(x, y) =
                    ToPixel(Lerp(kEspresso.WithAlpha(OutlineAt(picture, x, y)), color.WithAlpha(1), color.A));
        }
    }
    return outlined;
}

void MakeIcons(const Output& output) {
    Studio studio(output.Folder(), kSun);
    const auto shoot = [&](const std::string& name, const Vec2& view) {
        output.Write(fmt::format("icons/{}.png", name), Outlined(studio.Shoot(kSide, view, kMargin)).ToPng());
    };
    for (const FoodLine& line : FoodLines(kDetail)) {
        for (std::size_t tier = 0; tier < line.Tiers.size(); ++tier) {
            studio.Place(line.Tiers[tier]);
            shoot(fmt::format("food/{}_{}", line.Name, tier), {kFoodPitch, 0});
        }
        // Shown in the zones of the line's supply and tray, so that each station says what it deals in.
        studio.Place(line.Ingredient);
        shoot(fmt::format("ingredient/{}", line.Name), {kFoodPitch, 0});
    }
    for (int look = 0; look < 3; ++look) {
        const std::string chair = fmt::format("models/furniture/chair_{}", look);
        studio.Place(fmt::format("models/furniture/table_{}", look));
        studio.Place(chair, {0, 0, -0.8f});
        studio.Place(chair, {0, 0, 0.8f}, 180);
        shoot(fmt::format("furniture/table_{}", look), {35, 50});
    }
}

const Recipe kIcons(&MakeIcons, Stage::Pictures);

}  // namespace
}  // namespace Bake
