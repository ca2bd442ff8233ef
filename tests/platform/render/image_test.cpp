/*
 * Loads pictures from PNG and SVG files, whole and damaged, and packs images into the shared
 * atlas. Files are written into the content folder and loaded by name without the extension. A bad
 * file must give an empty asset, or a clear sprite if only its pixels are bad, and exactly one
 * logged error.
 */
#include "platform/render/sprite.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ImageTest = EngineTest;

// The text is hard on a loose reader: stroke-width ends in the word width, one value is in single
// quotes, and the separators differ.
constexpr std::string_view kPanel = R"(<?xml version="1.0"?>
    <svg stroke-width="3" viewBox="0 0 40 20" data-border="1 2 3 4" data-pivot='0.5, 0' data-pixels-per-unit="20">
    <rect width="40" height="10" fill="#ff0000"/></svg>)";

TEST_F(ImageTest, AnSvgStatesItsLayoutAndKeepsItsTopUp) {
    WriteContent("sprites/panel.svg", kPanel);
    const Asset<Sprite> sprite = LoadAsset<Sprite>("sprites/panel");
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 4));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(sprite->PixelsPerUnit(), 20);

    const Image image = Image::FromSvg(kPanel);
    // SVG counts y downwards and the image counts it upwards, so the red top half is in rows 10 to
    // 19.
    EXPECT_EQ(image.At(5, 15), Pixel(255, 0, 0, 255));
    EXPECT_EQ(image.At(5, 5).a, 0);
}

TEST_F(ImageTest, APngComesBackExactly) {
    // The low alpha matters: colours stored multiplied by it would not come back exactly.
    Image image({3, 2}, Pixel(10, 20, 30, 40));
    image.At(2, 0) = {200, 100, 50, 255};
    image.SavePng(Content / "icons/dot.png");
    EXPECT_THAT(LoadAsset<Image>("icons/dot")->Pixels(), testing::ElementsAreArray(image.Pixels()));
}

TEST_F(ImageTest, ADamagedFileIsAnErrorThatNamesItAndAnEmptyResource) {
    const std::string png = Image(Int2(32), Pixel(9)).ToPng();
    // A PNG keeps its width in the four bytes at offset 16, so huge.png claims 2147483647 columns.
    // The cut in unclosed.svg falls inside the rectangle's fill attribute.
    const std::pair<std::string, std::string> files[] = {
        {"empty.png", ""},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
        {"garbage.svg", "\x01\xfe not a picture"},
        {"unclosed.svg", std::string(kPanel.substr(0, kPanel.size() - 20))},
        {"vast.svg", R"(<svg width="1e9" height="1e9"></svg>)"},
        {"border.svg", R"(<svg width="9" height="9" data-border="1 2"></svg>)"}};
    for (const auto& [name, contents] : files) {
        WriteContent(name, contents);
        EXPECT_FALSE(LoadAsset<Sprite>(Path(name).stem().string())) << name;
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(ImageTest, DamageThatShowsOnlyInThePixelsLeavesAClearSprite) {
    // The PNG size header ends at byte 33, so it survives this change, and the damage shows only
    // when the pixels are unpacked.
    WriteContent("rotten.png", Image(Int2(32), Pixel(9)).ToPng().replace(45, 4, "oops"));
    const Asset<Sprite> sprite = LoadAsset<Sprite>("rotten");
    EXPECT_TRUE(sprite->Region().Texture);
    // Asked a second time, the sprite must not log its error again.
    EXPECT_TRUE(sprite->Region().Texture);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("rotten.png")));
}

TEST_F(ImageTest, TheAtlasKeepsEveryImageWholeAcrossPages) {
    std::vector<TextureRegion> regions;
    // Widths jump about between 40 and 439 while heights fall from 300 to 181. Images differ in
    // value, so one that overwrites another's corner is noticed.
    for (int i = 0; i < 120; ++i) regions.push_back(Atlas::Shared().Add(Image({40 + i * 37 % 400, 300 - i}, Pixel(i))));
    EXPECT_NE(regions.front().Texture, regions.back().Texture);
    for (int i = 0; i < 120; ++i) {
        for (const float corner : {0.0f, 1.0f}) {
            // Corner 1 must still land in the image's own last texel, not in the one after it.
            const Int2 texel = regions[i].At(Vec2(corner)) * Vec2(regions[i].Texture->Size());
            EXPECT_EQ(regions[i].Texture->Pixels().At(texel.x, texel.y), Pixel(i));
        }
    }
}

}  // namespace
}  // namespace Testing
