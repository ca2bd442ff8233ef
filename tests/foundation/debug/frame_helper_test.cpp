/*
 * Feeds the frame-rate meter frames of chosen lengths and checks its minimum, maximum, average,
 * screen line and change listener. The fixture registers the listener before the tests call Init,
 * and each test then steps the app by real time and reads the line under the "FPS" key.
 */
#include "foundation/debug/frame_helper.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using Tallowick::Util::FrameHelper, Tallowick::Util::ScreenLogPrinter;
using testing::ElementsAre, testing::IsEmpty;

class FrameHelperTest : public EngineTest {
protected:
    FrameHelperTest() {
        OpenScene("[]");
        FrameHelper::AddOnChangeFrameListener(&owner, [this](float average) { heard.push_back(average); });
    }

    /// Runs frames of real time, each `seconds` long.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) App->Step(seconds);
    }
    static std::string Line() { return ScreenLogPrinter::Instance().GetPrinterHandler("FPS")->Log(); }

    Referable owner;
    std::vector<float> heard;
};

TEST_F(FrameHelperTest, TheAverageStartsOverOnceItsRingIsFullAndReportsEachWholeFrameItMoves) {
    FrameHelper::Init(true, 30);
    Frames(1, 2);  // The first frame measures the whole start-up.
    EXPECT_NEAR(FrameHelper::MinFPS(), 0.5f, 1e-4f);
    // The average is taken over rates: (0.5 + 29 * 60) / 30 is about 58. Filling the ring also
    // puts the minimum and maximum back to 300 and 0, which drops the slow first frame from them.
    Frames(29, kFrame);
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    EXPECT_EQ(FrameHelper::MinFPS(), 300);
    EXPECT_EQ(FrameHelper::MaxFPS(), 0);
    EXPECT_EQ(Line(), "MIN: 300,  MAX: 0,  AVG: 58");
    EXPECT_THAT(heard, IsEmpty());

    Frames(1, kFrame);
    ASSERT_THAT(heard, ElementsAre(testing::FloatNear(60, 1e-2f)));
    EXPECT_EQ(Line(), "MIN: 60,  MAX: 60,  AVG: 60");
    // A rate of 20 replaces one of thirty 60s: 1760 / 30 = 58.67, more than one below 60, so it is
    // reported. The 40 after it gives 58, only 0.67 lower.
    Frames(1, 1.0 / 20);
    EXPECT_THAT(heard, ElementsAre(testing::_, testing::FloatNear(58.67f, 1e-2f)));
    EXPECT_EQ(Line(), "MIN: 20,  MAX: 60,  AVG: 58.7");
    Frames(1, 1.0 / 40);
    EXPECT_EQ(heard.size(), 2U) << "the average moved by less than a frame a second";

    FrameHelper::RemoveallOnChangeFrameListeners();
    Frames(30, 1.0 / 10);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(FrameHelperTest, WithoutAnAverageTheLineShowsTheCurrentRateRoundedHalfToEven) {
    FrameHelper::Init(false, 0);
    // Four seconds make 0.25 frames a second, a tie that goes to the even digit, 0.2.
    Frames(1, 4);
    EXPECT_EQ(FrameHelper::FPS(), 0.25f);
    EXPECT_EQ(Line(), "MIN: 0.2,  MAX: 0.2,  FPS: 0.2");
    FrameHelper::Init(true, 30);  // Too late to make a ring: the meter keeps to what it started with.
    Frames(60, kFrame);
    EXPECT_EQ(Line(), "MIN: 0.2,  MAX: 60,  FPS: 60");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    // The second Init must not add another meter to the scene.
    EXPECT_EQ(CurrentScene().FindAll<FrameHelper::_Comp>().size(), 1U);

    FrameHelper::SetVisible(false);
    Frames(1, kFrame);
    EXPECT_EQ(Line(), "");
    FrameHelper::Clear();
    EXPECT_EQ(FrameHelper::MinFPS(), 300);
    EXPECT_EQ(FrameHelper::FPS(), 0);
}

}  // namespace
}  // namespace Testing
