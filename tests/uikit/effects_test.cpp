/*
 * Covers mesh effects compared by pixel colour, a director that shows and hides a popup, and
 * scalers that pulse. The mesh tests draw again before they read pixels, since At looks at the
 * last picture. The director tests collect callback names in order, which tells when a show or
 * hide ended as well as how it looked. Director and scaler tests read alpha and scale after a set
 * stretch of frames.
 */
#include "tests/uikit/kit_drawn_test.h"
#include "uikit/effects/mesh_effects.h"
#include "uikit/effects/show_hide_director.h"
#include "uikit/effects/simple_scalers.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;
using testing::ElementsAre;

/// A white square of 400 in the middle of the screen, with the effects given.
class MeshEffectsTest : public KitDrawnTest {
protected:
    // The effects are JSON members placed after Image on the same object. Doubled braces come out
    // of fmt as single ones. The square reaches 200 from the middle, which puts samples at 199
    // just inside its edge.
    void Show(std::string_view effects) {
        OpenScene(OnCanvas(fmt::format(
            R"({{"name": "Card", "components": {{"RectTransform": {{"Size": 400}}, "Image": {{}}, {}}}}})", effects)));
        Draw();
    }
};

TEST_F(MeshEffectsTest, AGradientRunsUpAtNoAngleAndAcrossAtARightAngle) {
    Show(R"("UIGradient": {"color1": "#F2765E", "color2": "#2A9D8F"})");
    EXPECT_THAT(At(0, 199), HasColor(kCoral, 4));
    EXPECT_THAT(At(0, -199), HasColor(kTeal, 4));
    EXPECT_THAT(At(0, 0), HasColor((kCoral + kTeal) * 0.5f, 4));

    // 450 is a full turn plus 90, so the gradient runs across with color1 on the right.
    Get<Util::UIGradient>("UI/Card").SetAngle(450);
    Draw();
    EXPECT_THAT(At(199, 0), HasColor(kCoral, 4));
    EXPECT_THAT(At(-199, 0), HasColor(kTeal, 4));
}

TEST_F(MeshEffectsTest, AMovedPivotStartsTheGradientHalfwayAndTheSettersKeepTheirRanges) {
    Show(R"("UIGradient": {"color1": "#F2765E", "color2": "#2A9D8F", "pivot": 0.5})");
    EXPECT_THAT(At(0, 199), HasColor(kCoral, 4));
    EXPECT_THAT(At(0, -199), HasColor((kCoral + kTeal) * 0.5f, 4)) << "the bottom starts halfway";

    auto& gradient = Get<Util::UIGradient>("UI/Card");
    gradient.SetAngle(-30);
    EXPECT_EQ(gradient.Angle(), -30);
    // The one-argument Set brings 450 down to 90, while SetAngle and the Set with colours keep the
    // angle they are given.
    gradient.Set(450);
    EXPECT_EQ(gradient.Angle(), 90);
    gradient.SetPivot(3);
    EXPECT_EQ(gradient.Pivot(), 1);
    gradient.Set(kTeal, kCoral, 400);
    EXPECT_EQ(gradient.Angle(), 400);
}

TEST_F(MeshEffectsTest, AFlipMirrorsTheGraphicAndBothFlipsTurnItHalfway) {
    Show(
        R"("UIGradient": {"color1": "#F2765E", "color2": "#2A9D8F", "angle": 90}, "SpriteFlip": {"horizontal": true})");
    // At 90 degrees color1 lies on the right, and the flip moves it to the left.
    EXPECT_THAT(At(-199, 0), HasColor(kCoral, 4));
    EXPECT_THAT(At(199, 0), HasColor(kTeal, 4));

    auto& flip = Get<Util::SpriteFlip>("UI/Card");
    flip.Set(true, true);
    Get<Util::UIGradient>("UI/Card").SetAngle(0);
    Draw("both flips");
    EXPECT_THAT(At(0, -199), HasColor(kCoral, 4));
    EXPECT_THAT(At(0, 199), HasColor(kTeal, 4));

    flip.Set(false, false, true);
    Draw("laid on its side");
    EXPECT_THAT(At(-199, 0), HasColor(kCoral, 4)) << "the top turned a quarter anticlockwise";
}

class DirectorTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Both curves rise from 0 to 1 over 0.3 seconds. The hide has a rising curve too, yet a
        // finished hide leaves the alpha at 0. The alpha is read from the popup itself and the
        // scale from its Panel child.
        OpenScene(OnCanvas(R"({"name": "Popup", "components": {"CanvasGroup": {}, "Image": {},
            "ShowHideDirector": {"_canvasGroupList": ["."], "_imageList": ["."], "_transforms": ["Panel"],
                "_duration": 0.3, "_curveForShow": [[0, 0], [1, 1]], "_curveForHide": [[0, 0], [1, 1]]}},
            "children": [{"name": "Panel"}]})"));
    }
    static Popup::ShowHideDirector& Director() { return Get<Popup::ShowHideDirector>("UI/Popup"); }
    static float Alpha() { return Get<UI::CanvasGroup>("UI/Popup").Alpha; }
    static float Scale() { return Object("UI/Popup/Panel").GetTransform().LocalScale().x; }
    // The callback holds this and its own copy of the name, and adds the name to done when it
    // runs. The order in done is thus the order in which shows and hides ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { done.push_back(what); };
    }

    std::vector<std::string> done;
};

TEST_F(DirectorTest, AShowFadesAndGrowsThePartsAndASecondShowDoesNothing) {
    Director().Show(Note("shown"));
    EXPECT_EQ(Alpha(), 0);
    RunFor(0.15);
    // Half of the 0.3 seconds gives 0.5. One frame moves the value by about 0.056, so the
    // tolerance of 0.06 allows for being a frame out.
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_NEAR(Scale(), 0.5f, 0.06f);
    EXPECT_NEAR(Get<UI::Image>("UI/Popup").Alpha(), Alpha(), 1e-5f);
    Director().Show(Note("again"));
    // 0.15 + 0.2 seconds is past the end of the first show. Had the second Show started afresh,
    // the alpha would be about 0.67 here.
    RunFor(0.2);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Scale(), 1);
    EXPECT_THAT(done, ElementsAre("shown"));
    EXPECT_TRUE(Director().IsShown());
}

TEST_F(DirectorTest, AHideDuringAShowEndsTheShowFirstAndTheFirstHideRuns) {
    // With true the hide ends inside the call, so its note is there before a frame runs.
    Director().Hide(Note("first hide"), true);
    EXPECT_THAT(done, ElementsAre("first hide"));
    EXPECT_EQ(Scale(), 0);
    Director().Show(Note("shown"));
    RunFor(0.1);
    // Just 0.1 of the show's 0.3 seconds have gone, so Hide has to finish the show and run its
    // callback before its own fade begins.
    Director().Hide(Note("hidden"));
    EXPECT_THAT(done, ElementsAre("first hide", "shown"));
    RunFor(0.4);
    EXPECT_THAT(done, ElementsAre("first hide", "shown", "hidden"));
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Director().IsShown());
}

using ScalerTest = InterfaceTest;

TEST_F(ScalerTest, AScalerPulsesBetweenItsBoundsAndOneWithoutRestsNeverPauses) {
    OpenScene(OnCanvas(R"({"name": "Badge", "components": {"UISimpleScaler": {"_scaleCurve": [[0, 0], [0.5, 1], [1, 0]],
            "_minScale": 1, "_maxScale": 1.5}}},
        {"name": "Coin", "components": {"UISimpleScalerWithInterval": {"_scaleCurve": [[0, 1], [0.5, 2], [1, 1]],
            "_scalingDuration": 0.5, "_intervalMax": 1}}},
        {"name": "Gem", "components": {"UISimpleScalerWithInterval": {"_scaleCurve": [[0, 1], [0.5, 2], [1, 1]],
            "_scalingDuration": 0.5, "_intervalMin": 1, "_intervalMax": 1}}})"));
    const auto scale = [](std::string_view path) { return Object(path).GetTransform().LocalScale().x; };
    Step();
    EXPECT_FLOAT_EQ(scale("UI/Badge"), 1);
    RunFor(0.5);
    // The curve is at its top of 1 after half a second, which gives 1 + (1.5 - 1) * 1 = 1.5.
    EXPECT_NEAR(scale("UI/Badge"), 1.5f, 0.02f);
    RunFor(0.5);
    EXPECT_NEAR(scale("UI/Badge"), 1, 0.02f);

    // Over two seconds the gem rests for a second after each pulse; the coin never rests.
    int coinAtRest = 0, gemAtRest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float coin = scale("UI/Coin"), gem = scale("UI/Gem");
        Step();
        // The exact comparison is meant: a resting scale keeps the same value from one frame to
        // the next.
        coinAtRest += scale("UI/Coin") == coin;
        gemAtRest += scale("UI/Gem") == gem;
    }
    // Two seconds hold four pulses of 0.5 seconds, and frames on either side of a peak may match
    // by chance, so four matches are let through.
    EXPECT_LE(coinAtRest, 4);
    // The gem's cycle is 0.5 seconds of pulse and 1 of rest, so two seconds contain at least 60
    // resting frames wherever they begin.
    EXPECT_GE(gemAtRest, 60);
}

}  // namespace
}  // namespace Testing
