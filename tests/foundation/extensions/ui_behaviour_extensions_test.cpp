/*
 * Checks sizing, clearing, flipping, masking and layout helpers for interface components. The box
 * arithmetic is tested on bare vectors first; the other tests run it through components of one
 * canvas that the fixture builds anew for each test. Native sizes feed the box functions, whose
 * result ends up in the rectangle's size delta, while fills and paddings end up in the mask's
 * insets. Several tests change a component step by step, so the order of their calls matters.
 */
#include "foundation/extensions/ui_behaviour_extensions.h"

#include "tests/platform/ui/interface_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::UIBehaviourExtensions;
using UI::Insets;
using UI::RectTransform;

// The arguments go left, bottom, right, top, whereas the Insets initialisers below go left, top,
// right, bottom. Swapping bottom and top here would compare the wrong sides.
MATCHER_P4(HasInsets, left, bottom, right, top, "") {
    return std::abs(arg.Left - left) < 1e-3f && std::abs(arg.Bottom - bottom) < 1e-3f &&
           std::abs(arg.Right - right) < 1e-3f && std::abs(arg.Top - top) < 1e-3f;
}

TEST(UIBehaviourExtensionsBoxTest, TheMinimumBoxEnlargesEvenlyAndTheMaximumBoxShrinksEvenly) {
    // Each row is native size, minimum, expected size. The larger of the two ratios wins: 50 x 100
    // against 80 x 300 gives 1.6 and 3, so both sides grow by 3 to 150 x 300. A size that already
    // covers the box stays, and a zero or negative minimum asks for nothing. No factor can enlarge
    // a width of 0, so there the minimum itself is expected, held at 0 when it is negative.
    const std::tuple<Vec2, Vec2, Vec2> least[] = {
        {{50, 100}, {200, 0}, {200, 400}},  {{50, 100}, {80, 300}, {150, 300}},  {{300, 300}, {200, 200}, {300, 300}},
        {{0, 10}, {40, 30}, {40, 30}},      {{0, 10}, {-5, 30}, {0, 30}},        {{50, 100}, {0, 0}, {50, 100}},
        {{50, 100}, {0, 400}, {200, 400}},  {{50, 100}, {100, 200}, {100, 200}}, {{200, 100}, {300, 300}, {600, 300}},
        {{50, 100}, {-10, -10}, {50, 100}},
    };
    for (const auto& [native, min, expected] : least) {
        SCOPED_TRACE(testing::PrintToString(std::pair(native, min)));
        Vec2 size = native;
        CalcMinSize(min, size);
        EXPECT_THAT(size, IsNear(expected, 1e-3f));
    }

    // Here the smaller ratio wins: 400 x 200 in 100 x 100 gives 0.25 and 0.5, so the result is 100
    // x 50. A size that fits is not enlarged. A zero on either side, in the maximum or in the
    // native size, brings both sides to 0, even for 0 x 40, whose height would fit.
    const std::tuple<Vec2, Vec2, Vec2> most[] = {
        {{400, 200}, {100, 100}, {100, 50}}, {{50, 50}, {100, 0}, {0, 0}},         {{50, 40}, {100, 100}, {50, 40}},
        {{200, 400}, {100, 100}, {50, 100}}, {{300, 300}, {100, 100}, {100, 100}}, {{0, 40}, {100, 100}, {0, 0}},
    };
    for (const auto& [native, max, expected] : most) {
        SCOPED_TRACE(testing::PrintToString(std::pair(native, max)));
        Vec2 size = native;
        CalcMaxSize(max, size);
        EXPECT_THAT(size, IsNear(expected, 1e-3f));
    }
}

/// A 200 x 100 mask, a sprite image, a raw image and a label in a face of its own on one canvas.
class UIBehaviourExtensionsTest : public InterfaceTest {
protected:
    // The wide sprite is written here but loaded later, by the test that overrides the icon's
    // sprite with it. The photo gets its texture in code, 101 pixels wide, so that half of it is
    // 50.5 and the rounding shows.
    UIBehaviourExtensionsTest() {
        WriteContent("sprites/test/wide.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20" viewBox="0 0 50 20">
            <rect width="50" height="20" fill="#FFFFFF"/></svg>)");
        OpenScene(OnCanvas(R"(
            {"name": "Mask", "components": {"RectTransform": {"Size": [200, 100]}, "RectMask": {}}},
            {"name": "Icon", "components": {"RectTransform": {"Anchor": [[0.25, 0.5], [0.75, 0.5]], "Size": [0, 10]},
                                            "Image": {"Sprite": "sprites/ui/bar", "PixelsPerUnit": 2},
                                            "LayoutItem": {"MinSize": [12, 14], "PreferredSize": [30, -1], "Flex": 2}}},
            {"name": "Photo", "components": {"RawImage": {}}},
            {"name": "Label", "components": {"Text": {"Text": "Latte",
                "Font": {"File": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf"}, "Material": {"Outline": 0.1}}}})"));
        Get<UI::RawImage>("UI/Photo").SetTexture(std::make_shared<Texture>(Image({101, 64})));
    }

    // These look the component up by its path on each call, so they need the scene that the
    // constructor opened.
    static UI::RectMask& Mask() { return Get<UI::RectMask>("UI/Mask"); }
    static UI::Image& Icon() { return Get<UI::Image>("UI/Icon"); }
    static UI::RawImage& Photo() { return Get<UI::RawImage>("UI/Photo"); }
    static UI::Text& Label() { return Get<UI::Text>("UI/Label"); }
};

TEST_F(UIBehaviourExtensionsTest, ClearingALabelTakesItsFontAndUnlessToldOtherwiseItsMaterial) {
    // Measured while the label still has its own face; after the clearing, a different width shows
    // that the text was really laid out again and not merely stripped of its font pointer.
    const float ownWidth = Label().PreferredWidth();
    ClearAsset(&Label(), true);
    EXPECT_FALSE(Label().GetFont());
    ASSERT_TRUE(Label().GetMaterial());
    EXPECT_NE(Label().PreferredWidth(), ownWidth) << "it is set in the shared fonts again";

    // The first clearing kept the material, so putting back a font gives the second call, without
    // the flag, both things to remove.
    Label().SetFont(std::make_shared<UI::FontAsset>());
    ClearAsset(&Label());
    EXPECT_FALSE(Label().GetFont() || Label().GetMaterial());
    // A null component is accepted and ignored; the cast is needed to choose the overload.
    ClearAsset(static_cast<UI::Text*>(nullptr));

    ClearAsset(&Icon(), true);
    ClearAsset(&Photo(), true);
    EXPECT_FALSE(Icon().GetSprite() || Photo().GetTexture()) << "clearing only the picture still clears that";
}

TEST_F(UIBehaviourExtensionsTest, NativeSizesComeFromTheShownSpriteOrThePartOfTheTextureRoundedToEven) {
    Vec2 size;
    EXPECT_TRUE(GetNativeSize(Icon(), size));
    EXPECT_EQ(size, Vec2(36, 32)) << "72 x 64 pixels at two to a unit";
    // The override is what is shown, so its size counts: 50 x 20 pixels at two to a unit give 25 x
    // 10.
    Icon().SetOverrideSprite(LoadAsset<Sprite>("sprites/test/wide"));
    EXPECT_TRUE(GetNativeSize(Icon(), size));
    EXPECT_EQ(size, Vec2(25, 10));

    // Each side is the texture's side times the span of the UV rectangle, whose sign is ignored,
    // so flipped rectangles count too. Halves go to the even neighbour: 101 * 0.5 = 50.5 becomes
    // 50, and 101 * 1.5 = 151.5 becomes 152.
    const std::pair<Rect, Vec2> parts[] = {{{{0, 0}, {0.5f, 1}}, {50, 64}},
                                           {{{0, 0}, {1, 0.25f}}, {101, 16}},
                                           {{{1, 0}, {0, 1}}, {101, 64}},
                                           {{{0.5f, 0}, {0, 0.5f}}, {50, 32}},
                                           {{{0, 0}, {1.5f, 1}}, {152, 64}}};
    for (const auto& [uv, expected] : parts) {
        Photo().SetUvRect(uv);
        EXPECT_TRUE(GetNativeSize(Photo(), size));
        EXPECT_EQ(size, expected) << testing::PrintToString(uv.Max);
    }

    ClearAsset(&Icon());
    ClearAsset(&Photo());
    ClearAsset(static_cast<UI::Image*>(nullptr));
    EXPECT_FALSE(Icon().GetSprite() || Icon().OverrideSprite() || Photo().GetTexture());
    // The size starts at 5 so that the zero seen afterwards must have been written by the failing
    // call.
    size = Vec2(5);
    EXPECT_FALSE(GetNativeSize(Icon(), size));
    EXPECT_EQ(size, Vec2(0));
    size = Vec2(5);
    EXPECT_FALSE(GetNativeSize(Photo(), size));
    EXPECT_EQ(size, Vec2(0));
}

TEST_F(UIBehaviourExtensionsTest, ANativeSizeWithinABoxBecomesTheRectanglesFixedSize) {
    // The native 36 x 32 must reach a width of 72, so both sides double; the minimum height of 0
    // asks for nothing.
    SetNativeOrMinSize(Icon(), Vec2(72, 0));
    RectTransform& rect = RectTransform::Of(Object("UI/Icon"));
    EXPECT_EQ(rect.Anchors(), (Rect{{0.25f, 0.5f}, {0.25f, 0.5f}})) << "the maximum anchor joins the minimum";
    EXPECT_EQ(rect.SizeDelta(), Vec2(72, 64));
    // The joined anchor lies at 540 * 0.25 = 135 across and 960 * 0.5 = 480 up, and the 72 x 64
    // rectangle is centred on it: 135 - 36 = 99 and 480 - 32 = 448.
    EXPECT_THAT(OnScreen("UI/Icon"), Spans({99, 448}, {171, 512}));

    SetNativeOrMaxSize(Photo(), Vec2(50, 50));
    EXPECT_THAT(RectTransform::Of(Object("UI/Photo")).Size(), IsNear(Vec2(50, 64 * 50 / 101.0f), 1e-4f));

    ClearAsset(&Icon());
    SetNativeOrMinSize(Icon(), Vec2(500, 500));
    EXPECT_EQ(rect.SizeDelta(), Vec2(72, 64)) << "without a native size nothing changes";

    // Each call sets the rectangle outright instead of flipping what is there: FlipXY after FlipX
    // has both axes swapped, where a toggle would have turned the x axis back.
    SetUV(Photo(), UVType::FlipX);
    EXPECT_EQ(Photo().UvRect(), (Rect{{1, 0}, {0, 1}}));
    SetUV(Photo(), UVType::FlipXY);
    EXPECT_EQ(Photo().UvRect(), (Rect{{1, 1}, {0, 0}}));
    SetUV(Photo(), UVType::Normal);
    EXPECT_EQ(Photo().UvRect(), UVNormal);
}

TEST_F(UIBehaviourExtensionsTest, FillsAndPaddingsRevealTheirShareOfTheMask) {
    // The ratio is the share that stays visible, held to 0..1, and the insets hide the rest. On
    // the 200 x 100 mask, RightBottom at 0.25 keeps 50 x 25 in that corner, so 150 is cut from the
    // left and 75 from the top. Left and Top cut along one axis; a centred axis splits its cut
    // between both sides.
    const std::tuple<FillOrigin, float, Insets> fills[] = {
        {FillOrigin::RightBottom, 0.25f, {.Left = 150, .Top = 75}},
        {FillOrigin::RightBottom, 1.5f, {}},
        {FillOrigin::RightBottom, -1, {.Left = 200, .Top = 100}},
        {FillOrigin::Left, 0.5f, {.Right = 100}},
        {FillOrigin::Top, 0.5f, {.Bottom = 50}},
        {FillOrigin::Center, 0.5f, {.Left = 50, .Top = 25, .Right = 50, .Bottom = 25}},
        {FillOrigin::LeftCenter, 0, {.Top = 50, .Right = 200, .Bottom = 50}},
        {FillOrigin::CenterTop, 0.5f, {.Left = 50, .Right = 50, .Bottom = 50}},
    };
    for (const auto& [origin, ratio, expected] : fills) {
        SCOPED_TRACE(static_cast<int>(origin));
        SetFill(Mask(), origin, ratio);
        EXPECT_THAT(Mask().Padding, HasInsets(expected.Left, expected.Bottom, expected.Right, expected.Top));
    }
    // Without the factors the insets would be 50 at the sides and 25 above and below. Left becomes
    // 50 * 2 = 100 and top 25 * 2 = 50, while right becomes 25 and bottom 12.5.
    SetFill(Mask(), FillOrigin::Center, 0.5f, Vec2(2, 0.5f));
    EXPECT_THAT(Mask().Padding, HasInsets(100, 12.5f, 25, 50)) << "left and top by x, bottom and right by y";

    // The arguments are pivot, then visible ratio. The hidden length is split by the pivot: its
    // share goes to the left or bottom, the remainder to the right or top. A ratio of 0.5 hides
    // 100 of 200, and a pivot of 0.5 puts 50 on each side.
    EXPECT_THAT(GetPadding(Mask(), {0.5f, 0.5f}, {0.5f, 1}), HasInsets(50, 0, 50, 0));
    EXPECT_THAT(GetPadding(Mask(), {0, 0}, {0.25f, 0.5f}), HasInsets(0, 0, 150, 50));
    EXPECT_THAT(GetPadding(Mask(), {-1, 2}, {-1, 0.5f}), HasInsets(0, 50, 200, 0)) << "pivot and ratio are held";
    SetPadding(Mask(), {1, 1}, {0.5f, 0.5f});
    EXPECT_THAT(Mask().Padding, HasInsets(100, 50, 0, 0));
    // The last argument scales the insets just seen: left 100 * 0.5 = 50 and bottom 50 * 2 = 100.
    SetPadding(Mask(), {1, 1}, {0.5f, 0.5f}, {0.5f, 2});
    EXPECT_THAT(Mask().Padding, HasInsets(50, 100, 0, 0));
}

TEST_F(UIBehaviourExtensionsTest, LayoutItemSizesReplaceTheChosenSidesOfTheSizeDelta) {
    RectTransform& rect = RectTransform::Of(Object("UI/Icon"));
    // The flags choose width and height. The side not chosen keeps its value, here the height of
    // 10 from the scene, so these checks build on one another.
    SetMinSize(Icon(), true, false);
    EXPECT_EQ(rect.SizeDelta(), Vec2(12, 10));
    SetMinSize(Icon(), false, true);
    EXPECT_EQ(rect.SizeDelta(), Vec2(12, 14));
    SetPreferredSize(Icon(), true, true);
    EXPECT_EQ(rect.SizeDelta(), Vec2(30, -1)) << "an unset size is copied as it stands";
    SetFlexibleSize(Icon(), false, true);
    EXPECT_EQ(rect.SizeDelta(), Vec2(30, 2));
    // The photo has no LayoutItem to take a size from, and that is an error rather than a silent
    // skip.
    EXPECT_THROW(SetMinSize(Photo(), true, true), Error);

    SetSize(Photo(), {40, 30}, false);
    EXPECT_EQ(RectTransform::Of(Object("UI/Photo")).Size(), Vec2(40, 30));
}

}  // namespace
}  // namespace Testing
