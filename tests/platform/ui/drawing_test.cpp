/*
 * Draws small interfaces and scenes and checks the pixels that come out. Show puts the given
 * objects over a blue background and draws them; OffMiddle then reads one pixel by its distance
 * from the centre, and InkOf measures how far one exact colour reaches. Both look at the screen as
 * last drawn, so a change to a component shows only after another Draw. Tests of fills and masks
 * take points on either side of an edge, so that an edge in the wrong place fails one of them.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/debug_text.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/interface_test.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);
constexpr Vec2 kMiddle{270, 480};

/// Paints the right half of a graphic's corners black.
struct ShadeRight : Component, UI::IMeshEffect {
    void ModifyMesh(UI::QuadMesh& mesh) override {
        for (DrawVertex& vertex : mesh.Vertices()) {
            // A plain rectangle has two corners here. Tints are blended between corners, so the
            // black fades in from the left edge to the right one and does not start at the middle.
            if (vertex.Position.x > 0) vertex.Tint = ToPixel(kBlack);
        }
    }
};
const RegisterComponent<ShadeRight> kShadeRight;

class InterfaceDrawingTest : public DrawnTest {
protected:
    /// Draws `children` over a blue screen.
    void Show(std::string_view children) {
        // The background is the first child, so whatever is passed in lies over it. `children`
        // follows a comma: it is expected to hold at least one object, without the brackets of a
        // list.
        OpenScene(OnCanvas(fmt::format(R"({{"components": {{"Image": {{"Color": "#0000FF"}}}}}}, {})", children)));
        Draw();
    }
    Pixel OffMiddle(float x, float y) const { return PixelAt(kMiddle + Vec2(x, y)); }
    /// The rectangle around the pixels that have `color`.
    Rect InkOf(Color color) const {
        // Starts inside out, so that the first hit sets both corners. If no pixel matches it stays
        // that way, with a negative size and Max at 0, by which the tests tell that a colour is
        // absent.
        Rect ink{Vec2(Screen.Size()), Vec2(0)};
        for (int y = 0; y < Screen.Height(); ++y) {
            for (int x = 0; x < Screen.Width(); ++x) {
                // The match is exact, so smoothed edge pixels, being mixtures, are left out. The
                // extent runs from pixel to pixel: a single one has size 0.
                if (Screen.At(x, y) == ToPixel(color)) ink = ink.Including(Vec2(x, y));
            }
        }
        return ink;
    }
};

TEST_F(InterfaceDrawingTest, SortOrderComesBeforeTheHierarchyAndGroupsFade) {
    Show(
        R"({"name": "Top", "components": {"RectTransform": {"Size": 50}, "Canvas": {"SortOrder": 1}, "Image": {"Color": "#FF0000"}}},
        {"components": {"CanvasGroup": {"Alpha": 0.5}}, "children": [
            {"components": {"RectTransform": {"Size": 200}, "Image": {"Color": "#00FF00"}}}]})");
    // Top comes before the green square in the hierarchy and would be covered by it; its order of
    // 1 lifts it above.
    EXPECT_THAT(OffMiddle(0, 0), HasColor(kRed));
    EXPECT_THAT(OffMiddle(80, 0), HasColor(Color{0, 0.5f, 0.5f}));

    // Now it lies beneath the whole of the UI canvas, blue background included, so no red shows
    // through the half-clear green.
    Get<UI::Canvas>("UI/Top").SortOrder = -1;
    Draw();
    EXPECT_THAT(OffMiddle(0, 0), HasColor(Color{0, 0.5f, 0.5f}));
}

TEST_F(InterfaceDrawingTest, FillsUncoverTheirPartAndNoMore) {
    Show(R"({"name": "Gauge", "components": {"RectTransform": {"Size": 200},
        "Image": {"Sprite": "sprites/ui/rounded", "Color": "#FF0000", "FillAmount": 0.3}}})");
    // Each pair lies just inside and just outside the fill's edge. 0.3 of 200 is 60, so a fill to
    // the right ends at -100 + 60 = -40. A round fill covers 108 degrees from the top, which is 18
    // below level, and crosses x = 90 at y = -90 * tan(18°), about -29.
    const std::tuple<UI::FillMode, Vec2, Vec2> cases[] = {
        {UI::FillMode::Right, {-43, 0}, {-37, 0}},       {UI::FillMode::Left, {43, 0}, {37, 0}},
        {UI::FillMode::Up, {0, -43}, {0, -37}},          {UI::FillMode::Down, {0, 43}, {0, 37}},
        {UI::FillMode::Clockwise, {90, -25}, {90, -34}}, {UI::FillMode::Anticlockwise, {-90, -25}, {-90, -34}},
    };
    for (const auto& [mode, inside, outside] : cases) {
        SCOPED_TRACE(EnumName(mode));
        Get<UI::Image>("UI/Gauge").SetFill(mode);
        Draw();
        EXPECT_THAT(PixelAt(kMiddle + inside), HasColor(kRed));
        EXPECT_THAT(PixelAt(kMiddle + outside), HasColor(kBlue));
    }
}

TEST_F(InterfaceDrawingTest, ASlicedSpriteKeepsItsCorners) {
    Show(R"({"components": {"RectTransform": {"Size": 400}, "Image": {"Sprite": "sprites/ui/rounded"}}})");
    // The square reaches 200 from the middle, so these points lie 5 and 15 pixels in from both
    // edges. For a circular corner that means a radius between about 17 and 51 pixels; one
    // stretched along with the sprite to more than that would leave the second point blue.
    EXPECT_THAT(OffMiddle(195, 195), HasColor(kBlue));
    EXPECT_THAT(OffMiddle(185, 185), HasColor(kWhite));
}

TEST_F(InterfaceDrawingTest, MasksCutToARectangleAShapeOrAllButAShape) {
    Show(R"({"components": {"RectTransform": {"Size": 300}, "RectMask": {}}, "children": [
        {"components": {"RectTransform": {"Size": 200}, "Image": {"Sprite": "sprites/ui/circle"}, "Mask": {"ShowGraphic": false}},
         "children": [
            {"components": {"RectTransform": {"Size": [2000, 180]}, "Image": {"Color": "#FF0000"}}},
            {"components": {"RectTransform": {"Size": [2000, 20]}, "Image": {"Color": "#00FF00", "IsCutOut": true}}}]}]},
        {"components": {"RectTransform": {"Anchor": "BottomLeft", "Size": 20}, "Image": {}}})");
    // The green strip comes later but leaves the red visible here: as a cut-out it is drawn only
    // outside the circle, whose radius is 100.
    EXPECT_THAT(OffMiddle(0, 0), HasColor(kRed));
    // 120 from the centre and so outside the circle, though the red rectangle reaches up to 90.
    EXPECT_THAT(OffMiddle(85, 85), HasColor(kBlue));
    EXPECT_THAT(OffMiddle(0, 95), HasColor(kBlue)) << "the shape itself is hidden";
    // Outside the circle but within the outer mask, which reaches 150. At 160 that mask has cut
    // the strip off too, so the two apply together.
    EXPECT_THAT(OffMiddle(140, 0), HasColor(kGreen));
    EXPECT_THAT(OffMiddle(160, 0), HasColor(kBlue));
    EXPECT_THAT(PixelAt({10, 10}), HasColor(kWhite)) << "what follows is not masked";
}

TEST_F(InterfaceDrawingTest, ARectMasksPaddingCutsItsChildrenAndTheirTouches) {
    Show(R"({"name": "Bar", "components": {"RectTransform": {"Size": [200, 100]},
                                           "RectMask": {"Padding": [50, 0, 20, 30]}, "Button": {}},
             "children": [{"components": {"RectTransform": {"Anchor": "Fill"}, "Image": {"Color": "#FF0000"}}}]})");
    // The padding goes left, top, right, bottom. The opening therefore runs from -100 + 50 = -50
    // to 100 - 20 = 80 across, and from -50 + 30 = -20 to 50 upwards.
    EXPECT_THAT(OffMiddle(-60, 0), HasColor(kBlue)) << "left of the opening";
    EXPECT_THAT(OffMiddle(-40, 0), HasColor(kRed));
    EXPECT_THAT(OffMiddle(70, 0), HasColor(kRed));
    EXPECT_THAT(OffMiddle(90, 0), HasColor(kBlue)) << "right of the opening";
    EXPECT_THAT(OffMiddle(0, -40), HasColor(kBlue)) << "below the opening";
    EXPECT_THAT(OffMiddle(0, 40), HasColor(kRed));

    const Ref<SceneObject> bar = Object("UI/Bar"), child = bar->Children()[0];
    EXPECT_EQ(UI::PointerRouter::HitAt(kMiddle), child);
    // The bar is not cut by its own padding, so it takes the touch that its child no longer gets.
    EXPECT_EQ(UI::PointerRouter::HitAt(kMiddle + Vec2(0, -40)), bar) << "the hidden part of the child takes no touch";
}

TEST_F(InterfaceDrawingTest, AMeshEffectAndAPressChangeTheLook) {
    Show(R"({"components": {"RectTransform": {"Size": 200}, "Image": {}, "ShadeRight": {}, "Button": {}}})");
    // Halfway between the white corners on the left and the black ones on the right.
    EXPECT_THAT(OffMiddle(0, 0), HasColor(Color{0.5f, 0.5f, 0.5f}));
    CurrentInput().BeginTouch(kMiddle);
    Step();
    Draw();
    // Half grey is about 128, so the press has darkened what the effect left. The edge has also
    // moved in from 100 to less than 98: a pressed button shrinks.
    EXPECT_LT(OffMiddle(0, 0).r, 120);
    EXPECT_THAT(OffMiddle(0, 98), HasColor(kBlue));
}

TEST_F(InterfaceDrawingTest, TextIsCentredTintedAndOutlined) {
    Show(R"({"name": "Label", "components": {"Text": {"Text": "H<color=#FF0000>H</color>", "Size": 100,
        "Outline": 6, "OutlineColor": "#00FF00"}}})");
    EXPECT_THAT(InkOf(kGreen).Center(), IsNear(kMiddle, 4));
    // The outline adds 6 pixels above the letters and 6 below.
    EXPECT_NEAR(InkOf(kGreen).Size().y - InkOf(kWhite).Size().y, 12, 1);
    EXPECT_LT(InkOf(kWhite).Max.x, kMiddle.x);
    EXPECT_GT(InkOf(kRed).Min.x, kMiddle.x);

    // Nothing of an H hangs below the line, so its lowest pixel marks the baseline.
    const float baseline = InkOf(kRed).Min.y;
    Get<UI::Text>("UI/Label").SetText("<color=#FF0000>Ñ</color>");
    Draw();
    EXPECT_NEAR(InkOf(kRed).Min.y, baseline, 1) << "a letter taller than the font stays on the line";
}

TEST_F(InterfaceDrawingTest, ALabelDrawsInAFaceAndAMaterialOfItsOwn) {
    Show(R"({"name": "Label", "components": {"Text": {"Text": "iii", "Size": 100, "Fit": false}}})");
    const Rect shared = InkOf(kWhite);
    UI::Text& label = Get<UI::Text>("UI/Label");
    // Read from the system's own fonts, so this font has to be installed where the test runs.
    label.SetFont(
        std::make_shared<UI::FontAsset>(UI::FontAsset{"/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf"}));
    label.SetMaterial(
        std::make_shared<UI::FontMaterial>(UI::FontMaterial{.Face = kRed, .Outline = 0.06f, .OutlineColor = kGreen}));
    Draw();
    const Rect own = InkOf(kRed);
    EXPECT_GT(own.Size().x, shared.Size().x * 1.5f) << "the monospaced face sets an i as wide as an m";
    // 0.06 of a size of 100 is 6 pixels on each side.
    EXPECT_NEAR(InkOf(kGreen).Size().y - own.Size().y, 12, 1) << "the material's outline, in ems";

    label.SetMaterial({});
    Draw();
    // The same rectangle as in red: taking the material away leaves the face in place.
    EXPECT_EQ(InkOf(kWhite), own) << "without the material the label is as its style says";
    EXPECT_EQ(InkOf(kGreen).Max.x, 0) << "and has no outline";
}

TEST_F(InterfaceDrawingTest, AWorldCanvasLiesInTheSceneAndDebugTextLastsAFrame) {
    OpenScene(R"([{"position": [0, 5, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
        {"position": [0, 0, 1], "rotation": [90, 0, 0], "scale": 0.005, "components": {
            "RectTransform": {"Size": 400}, "Canvas": {"Mode": "World"}, "Image": {"Color": "#FF0000"}}, "children": [
            {"components": {"RectTransform": {"Anchor": "TopRight", "Size": 200},
                            "Text": {"Text": "88", "Size": 100, "Color": "#00FF00"}}}]}])");
    UI::DebugText::Current().Draw("FPS", {15, 15}, 25, kBlue);
    Draw();
    // 400 units at a scale of 0.005 make a square of 2, laid flat around (0, 0, 1), so this point
    // is just inside its lower left corner. The text's box is the upper right quarter, centred on
    // (0.5, 0, 1.5).
    EXPECT_THAT(PixelOver({-0.9f, 0, 0.1f}), HasColor(kRed));
    EXPECT_THAT(InkOf(kGreen).Center(), IsNear(Vec2(Camera::Main()->WorldToScreenPoint({0.5f, 0, 1.5f})), 4));
    // The line is placed from the top left corner while pixels count from the bottom: y = 929 is
    // 31 below the top of the screen.
    EXPECT_THAT(InkOf(kBlue).Center(), IsNear(Vec2(40, 929), 6));

    Step();
    Draw();
    // A negative width means that no blue is left. The line has to be asked for again in each
    // frame that should show it.
    EXPECT_LT(InkOf(kBlue).Size().x, 0);

    constexpr Color kMagenta = Color::Hex(0xFF00FF);
    UI::DebugText::Current().Draw("FPS", {15, 15}, 25, kBlue, 3, kMagenta);
    Draw();
    EXPECT_NEAR(InkOf(kMagenta).Size().y - InkOf(kBlue).Size().y, 6, 1) << "an outline rims the line";
}

TEST_F(InterfaceDrawingTest, TheGalleryWithEverySpriteAndScriptTakesAFewDraws) {
    // Copied into the content first, so that the scene can be opened by its name.
    WriteContent("scenes/Gallery.json", Files::Read(TARNMOOR_UI_GALLERY).value());
    ASSERT_TRUE(CurrentScene().Open("Gallery"));
    for (const std::string_view folder : {"sprites/ui", "sprites/world"}) {
        for (const std::string& path : App->Resources().List(folder, ".svg")) {
            // One more image for each sprite in both folders. The limit on draws can hold only if
            // different sprites share a draw.
            const Ref<UI::Image> icon = Spawn<UI::Image>(Object("UI/Panel/Body/Shelf/View/Icons"));
            icon->SetSprite(LoadAsset<Sprite>(path));
            icon->SetKeepAspect(true);
        }
    }
    // Focused before the count, so that whatever focus adds to the picture has to fit within the
    // limit as well.
    Get<UI::InputField>("UI/Panel/Body/Form/Field").SetFocused(true);
    Step();
    Draw();
    EXPECT_LE(Stats().DrawCalls, 3);
}

}  // namespace
}  // namespace Testing
