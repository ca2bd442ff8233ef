/*
 * Tries the parts that fit the interface to a device: the region clear of notch and banner, the
 * canvas scale's match, and the button that grows under a finger. Open builds one small scene with
 * all three, and the tests vary the device, the handler's settings or the touches. Device options
 * are set before Relaunch and the scene is opened after it; one test instead changes the running
 * device and waits for the region to follow.
 */
#include "ads/ads_helper.h"
#include "game/screens/fitting/adjust_match_for_canvas_scale.h"
#include "game/screens/fitting/custom_button_press_effect.h"
#include "game/screens/fitting/safe_area_handler.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tarnmoor;
using Tallowick::Orvane::Ads::AdsHelper;

class FittingTest : public EngineTest {
protected:
    /// A canvas at the reference size, with a region that `handler` fits, and a button that grows when pressed.
    void Open(std::string_view handler = "{}") {
        // Doubled braces are fmt's way to write single ones; the lone pair takes the handler's
        // settings, which must be a JSON object. The button's own feedback is off, which leaves
        // the scale to CustomButtonPressEffect.
        OpenScene(fmt::format(R"([{{"name": "Screen", "components": {{"Canvas": {{}}, "CanvasScaler": {{}},
            "AdjustMatchForCanvasScale": {{"canvasScaler": "."}}}}, "children": [
              {{"name": "Region", "components": {{"RectTransform": {{"Anchor": "Fill"}}, "SafeAreaHandler": {}}}}},
              {{"name": "Button", "components": {{"RectTransform": {{"Size": 200}}, "Image": {{}},
                "Button": {{"Feedback": false}}, "CustomButtonPressEffect": {{}}}}}}]}}])",
                              handler));
        Step();
    }
    static Rect RegionAnchors() { return UI::RectTransform::Of(Object("Screen/Region")).Anchors(); }
    // A match that was never set reads as -1, which no case expects.
    static float Match() { return Get<UI::CanvasScaler>("Screen").Match.value_or(-1); }
    static float ButtonScale() { return Object("Screen/Button").GetTransform().LocalScale().x; }
};

TEST_F(FittingTest, TheRegionKeepsClearOfTheNotchAndTheBanner) {
    struct Case {
        const char* name;
        RuntimePlatform kind;
        float dpi;
        Rect safeArea;  // On a 1000 × 2000 screen.
        bool hasNoAds;
        std::string_view handler;
        Rect anchors;
    };
    const Rect whole{{0, 0}, {1000, 2000}}, inset{{0, 100}, {1000, 1800}};
    // The banner is 50 units at 160 dpi: 50 of 2000 pixels, or 0.025, and 150 pixels, or 0.075, at
    // 480 dpi. The low inset is 100 pixels, or 0.05. Android takes the larger of the two, 0.075,
    // and the iPhone their sum, 0.125. The notch takes 200 pixels at the top, of which 140 are
    // kept clear by default, giving 0.93; without the invasion all 200 are, giving 0.9.
    const Case cases[] = {
        {"banner only", RuntimePlatform::Android, 160, whole, false, "{}", {{0, 0.025f}, {1, 1}}},
        {"banner above a low inset", RuntimePlatform::Android, 480, inset, false, "{}", {{0, 0.075f}, {1, 0.93f}}},
        {"banners add to an inset on iPhones",
         RuntimePlatform::IPhone,
         480,
         inset,
         false,
         "{}",
         {{0, 0.125f}, {1, 0.93f}}},
        {"no ads, no banner", RuntimePlatform::Android, 480, inset, true, "{}", {{0, 0.05f}, {1, 0.93f}}},
        {"no ads, edges ignored",
         RuntimePlatform::Android,
         480,
         inset,
         true,
         R"({"applyBottomSafeArea": false, "applyTopSafeArea": false})",
         {{0, 0}, {1, 1}}},
        {"sides, and the whole notch",
         RuntimePlatform::Android,
         160,
         Rect{{50, 0}, {950, 1800}},
         true,
         R"({"applySideSafeArea": true, "applyTopNotchInvasion": false})",
         {{0.05f, 0}, {0.95f, 0.9f}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Options.Device = {
            .Kind = test.kind, .ScreenSize = {1000, 2000}, .Dpi = test.dpi, .Unobstructed = test.safeArea};
        Relaunch();
        // Set before the scene opens, so that the first fit already knows whether a banner is to
        // be expected.
        AdsHelper::Interstitial::SetHasNoAds(test.hasNoAds);
        Open(test.handler);
        EXPECT_THAT(RegionAnchors().Min, IsNear(test.anchors.Min, 1e-4f));
        EXPECT_THAT(RegionAnchors().Max, IsNear(test.anchors.Max, 1e-4f));
    }
}

TEST_F(FittingTest, TheRegionFollowsTheScreenAndTheRemovalOfAds) {
    Open();
    EXPECT_NEAR(RegionAnchors().Min.y, 50.f / 960, 1e-4f);

    AdsHelper::Interstitial::SetHasNoAds(true);
    // Nothing is reopened here: the region has to notice the change by itself within this time.
    RunFor(0.6);
    EXPECT_EQ(RegionAnchors().Min.y, 0);

    CurrentDevice().ScreenSize = {960, 540};
    // The new safe area leaves 40 free on both sides but reaches the top, so the upper anchor is
    // 1.
    CurrentDevice().Unobstructed = Rect{{40, 0}, {920, 540}};
    RunFor(0.6);
    EXPECT_EQ(RegionAnchors().Min.x, 0);  // The sides are left alone unless asked for.
    EXPECT_EQ(RegionAnchors().Max.y, 1);
}

TEST_F(FittingTest, TheScaleFollowsTheScreensShape) {
    // Width over height decides: 0.5625 gives 1, then 0.5, 0.45 and 0.4 all give 0.8, and 0.3
    // gives 0.6. The size alone does not matter, as 1080 wide appears with both 1 and 0.8.
    const std::pair<Int2, float> cases[] = {
        {{1080, 1920}, 1}, {{1000, 2000}, 0.8f}, {{900, 2000}, 0.8f}, {{1080, 2700}, 0.8f}, {{600, 2000}, 0.6f}};
    for (const auto& [size, match] : cases) {
        Options.Device.ScreenSize = size;
        Relaunch();
        Open();
        EXPECT_EQ(Match(), match) << size.x << " × " << size.y;
    }
}

TEST_F(FittingTest, AHeldButtonGrowsAndShrinksBackWithoutGrowingOnRepeatedPresses) {
    Open();
    // Taken once while the button is at rest, and used for each touch.
    const Vec2 middle = UI::RectTransform::Of(Object("Screen/Button")).WorldRect().Center();
    CurrentInput().BeginTouch(middle);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.1f);

    CurrentInput().EndTouch(middle);
    // Three steps are too few for the button to be back at its resting size when the next press
    // comes.
    Step(3);
    CurrentInput().BeginTouch(middle);  // Again, while it shrinks.
    RunFor(0.2);
    // Still 1.1 times the resting size; growth reckoned from the half-shrunk size would end above
    // it.
    EXPECT_FLOAT_EQ(ButtonScale(), 1.1f);

    CurrentInput().EndTouch(middle);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(ButtonScale(), 1);
    // Reaching the resting scale is not enough: the effect must also have finished its animation.
    EXPECT_FALSE(Get<CustomButtonPressEffect>("Screen/Button").IsAnimating());
}

}  // namespace
}  // namespace Testing
