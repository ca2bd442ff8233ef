/*
 * Checks colour arithmetic on byte and float colours, then the setters that change one channel of
 * a UI graphic. Expected values are worked out by hand to pin down rounding, clamping and what
 * happens to the alpha.
 */
#include "foundation/colors/color_extensions.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::ColorExtensions;

TEST(ColorExtensions, ByteColoursKeepEveryChannelInWholeNumbers) {
    EXPECT_FLOAT_EQ(GetLightness(Color{1, 0, 0, 1}), 0.5f);
    EXPECT_EQ(GetLightness(Color32(255, 0, 0, 255)), 127);
    // The channels are summed before dividing: 3 / 3 is 1, where dividing each one first would
    // give 0. Alpha is left out, so the next line is 100 / 3, cut to 33.
    EXPECT_EQ(GetAverage(Color32(1, 1, 1, 0)), 1);
    EXPECT_EQ(GetAverage(Color32(10, 20, 70, 0)), 33);
    EXPECT_EQ(Min(Color32(10, 200, 30, 40), Color32(20, 100, 50, 60), false), Color32(10, 100, 30, 255));
    EXPECT_EQ(Max(Color32(10, 200, 30, 40), Color32(20, 100, 50, 60), true), Color32(20, 200, 50, 60));
    // The red bounds are crossed, 10 below and 8 above, and the lower bound wins. Alpha is not
    // clamped and keeps its 5.
    EXPECT_EQ(Clamp(Color32(5, 5, 5, 5), Color32(10, 0, 0, 0), Color32(8, 9, 9, 9), false), Color32(10, 5, 5, 5));
    EXPECT_EQ(Complementary(Color32(0, 55, 255, 7)), Color32(255, 200, 0, 7));
    EXPECT_EQ(Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 2, false), Color32(255, 255, 255, 255));
    EXPECT_EQ(GetLuminosity_Y(Color32(255, 255, 255, 0)), 255);
}

TEST(ColorExtensions, FloatColoursLeaveOutTheAlphaUnlessAsked) {
    EXPECT_EQ(Min(Color{0.2f, 0.9f, 0.5f, 0.1f}, Color{0.4f, 0.1f, 0.5f, 0.3f}, false), (Color{0.2f, 0.1f, 0.5f, 1}));
    EXPECT_EQ(MaxChannel(Color{0.2f, 0.3f, 0.1f, 0.9f}, true), 0.9f);
    EXPECT_EQ(Clamp01(Color{2, -1, 0.5f, 3}, false), (Color{1, 0, 0.5f, 3}));
    EXPECT_EQ(LerpUnclamped(kBlack, kWhite, 2, true), (Color{2, 2, 2, 1}));
    EXPECT_EQ(MediumVioletRed(""), "");
    EXPECT_EQ(Gainsboro("till") + WithColor("!", kBlack), "till!");
}

using ColorGraphicTest = EngineTest;

TEST_F(ColorGraphicTest, AChannelOfAGraphicChangesAloneAndAMissingGraphicIsLeftAlone) {
    const Ref<UI::Image> image = Spawn<UI::Image>();
    image->SetColor(Color{0.1f, 0.2f, 0.3f, 0.4f});
    SetAlpha(image.Get(), 1);
    SetGreen(image.Get(), 0);
    EXPECT_EQ(image->GetColor(), (Color{0.1f, 0, 0.3f, 1}));
    // A null graphic must be passed over without a crash.
    SetAlpha(nullptr, 1);
}

}  // namespace
}  // namespace Testing
