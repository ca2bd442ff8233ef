/*
 * Checks two loading covers, one over the whole screen that fades and one over part of it with an
 * icon that may turn. Calls go to the static SimpleLoading functions, and the results are read
 * from the SimpleLoadingView objects in the scene, from recorded callbacks and from drawn pixels.
 * Time passes only through Step and RunFor, so whatever is checked straight after a call happened
 * inside that call. Other cases replace the settings or the view with broken ones and check what
 * still works.
 */
#include "foundation/loading/simple_loading.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::IsEmpty;

// The colour the whole cover has when the settings give it none. It is compared with both the
// image's colour and drawn pixels.
constexpr Color kEspresso = Color::Hex(0x4A2C22);
// Must match the colour of the Grass image in the scene below, or the checks that the backdrop has
// been covered would prove nothing.
constexpr Color kGrass = Color::Hex(0x8CCB6B);

/// A grassy screen with a butter button on it, under the loading view.
class SimpleLoadingTest : public DrawnTest {
protected:
    SimpleLoadingTest() {
        OpenScene(R"([{"name": "Backdrop", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
          {"name": "Grass", "components": {"Image": {"Color": "#8CCB6B"}}},
          {"name": "Button", "components": {"RectTransform": {"Size": [600, 180], "Position": [0, -500]},
            "Image": {"Sprite": "sprites/ui/button_butter"}}}]},
          {"name": "Main", "components": {"SimpleLoadingTestMain": {}}}])");
    }

    static SceneObject& Full() { return Object("SimpleLoadingView/FullOfScreen"); }
    static SceneObject& Parts() { return Object("SimpleLoadingView/PartsOfScreen"); }
    static float Alpha() { return Full().GetComponent<UI::CanvasGroup>()->Alpha; }
    /// Where the icon's top points, on the screen.
    static Vec3 IconUp() { return Object("SimpleLoadingView/PartsOfScreen/Icon").GetTransform().LocalRotation() * kUp; }

    // Callbacks in the order they were answered, which lets a case check both that one was called
    // and when.
    std::vector<std::string> calls;
    std::function<void()> Note(std::string name) {
        // The name is copied into the callback, but calls is reached through the fixture, so a
        // callback must not run after the test has ended.
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(SimpleLoadingTest, TheWholeCoverFadesInAndOutAndSaysWhenItIsDone) {
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    SimpleLoading::ShowFullOfScreen(Note("in"));
    // Visible is true at once, while the alpha is still 0: it tells what was asked for and not how
    // far the fade has come.
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(Full().IsActive());
    EXPECT_EQ(Alpha(), 0);
    RunFor(0.15);
    // 0.15 of the quarter second is 0.6 of the fade; the bounds leave room for the length of a
    // frame.
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 0.7f);
    EXPECT_THAT(calls, IsEmpty());

    // Asked again while it comes in: that call is answered at once, the first when the fade ends.
    SimpleLoading::ShowFullOfScreen(Note("again"));
    EXPECT_THAT(calls, ElementsAre("again"));
    RunFor(0.1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_THAT(calls, ElementsAre("again", "in"));

    SimpleLoading::HideFullOfScreen(Note("out"));
    // The answer turns false as soon as hiding starts, though the object stays active until the
    // fade out ends.
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    RunFor(0.25);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Full().IsActive());
    EXPECT_THAT(calls, ElementsAre("again", "in", "out"));
    // With nothing to hide the callback comes inside the call, so code that waits for it does not
    // hang.
    SimpleLoading::HideFullOfScreen(Note("not shown"));
    EXPECT_THAT(calls.back(), "not shown");
}

TEST_F(SimpleLoadingTest, HidingDuringTheFadeInAnswersItAndFadesOutFromWhereItStood) {
    SimpleLoading::ShowFullOfScreen(Note("in"));
    RunFor(0.1);
    const float reached = Alpha();
    SimpleLoading::HideFullOfScreen(Note("out"));
    // The callback of the broken-off fade in is still called, and before any time passes. Each
    // request is answered, even one that is overtaken.
    EXPECT_THAT(calls, ElementsAre("in"));
    EXPECT_EQ(Alpha(), reached);
    Step();
    // One frame lowers the alpha a little. A fade that restarted from 1 would be above the reached
    // value here, and a cover switched off at once would be at 0.
    EXPECT_LT(Alpha(), reached);
    EXPECT_GT(Alpha(), 0);
    RunFor(0.25);
    EXPECT_THAT(calls, ElementsAre("in", "out"));
    EXPECT_FALSE(Full().IsActive());
}

TEST_F(SimpleLoadingTest, ThePartialCoverTurnsItsIconClockwiseAndGivesWayToTheWholeCover) {
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(Parts().IsActive());
    RunFor(0.25);
    // A quarter turn in a quarter second: the icon's top points right after 0.25 seconds and down
    // after 0.5, so it turns clockwise.
    EXPECT_THAT(IconUp(), IsNear(kRight, 1e-3f));
    RunFor(0.25);
    EXPECT_THAT(IconUp(), IsNear(-kUp, 1e-3f));

    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(Parts().IsActive());
    // Shown again, it starts upright.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_THAT(IconUp(), IsNear(kUp, 1e-3f));

    SimpleLoading::ShowFullOfScreen(Note("in"));
    // The two covers are not shown together. The whole one switches the partial one off, and while
    // it is up a request for the partial one is ignored.
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(Parts().IsActive());
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(Parts().IsActive());
    SimpleLoading::HidePartsOfScreen();
    // Hiding the partial cover must leave the whole one alone, since the two may be asked for by
    // different callers.
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
}

TEST_F(SimpleLoadingTest, ABeatingIconAndADisabledOneStayStill) {
    // Written before the first call that shows a cover. The section for the whole cover is left
    // out, which the end of the case relies on.
    WriteContent("Tallowick/SimpleLoadingSettings.json",
                 R"({"_partsOfScreen": {"DirectingStyle": "HeartBeat", "DimdColor": "#00000080"}})");
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.5);
    EXPECT_THAT(IconUp(), IsNear(kUp, 1e-6f));
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(Object("SimpleLoadingView/PartsOfScreen/Dimd").GetComponent<UI::Image>()->GetColor(),
              (Color{0, 0, 0, 128.0f / 255}));
    // Without its section the whole cover keeps the template's looks and the usual quarter second.
    SimpleLoading::ShowFullOfScreen({});
    RunFor(0.25);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Object("SimpleLoadingView/FullOfScreen/Dimd").GetComponent<UI::Image>()->GetColor(), kEspresso);
}

TEST_F(SimpleLoadingTest, TheViewOutlivesAChangeOfScene) {
    SimpleLoading::ShowFullOfScreen({});
    const Ref<SceneObject> view = CurrentScene().FindByName("SimpleLoadingView");
    OpenScene("[]", "Other");
    // Compares the object itself, so a new view of the same name in the new scene would not pass.
    EXPECT_EQ(CurrentScene().FindByName("SimpleLoadingView"), view);
    // The fade out must also run on after the change of scene, or the callback would not come.
    SimpleLoading::HideFullOfScreen(Note("out"));
    RunFor(0.25);
    EXPECT_THAT(calls, ElementsAre("out"));
}

TEST_F(SimpleLoadingTest, MissingSettingsAreLoggedEachTimeAndTheTemplateStands) {
    WriteContent("Tallowick/SimpleLoadingSettings.json", "{");
    SimpleLoading::ShowFullOfScreen(Note("in"));
    SimpleLoading::ShowPartsOfScreen();
    const std::string missing = "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.";
    // The parse error comes once but the settings message twice: the broken file is not parsed
    // again, yet each call reports that there are no settings.
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("parse error"), missing, missing));
    RunFor(0.25);
    EXPECT_THAT(calls, ElementsAre("in"));
    EXPECT_TRUE(Object("SimpleLoadingView/FullOfScreen/Thumbnail").IsActive());
    EXPECT_EQ(Object("SimpleLoadingView/FullOfScreen/Dimd").GetComponent<UI::Image>()->GetColor(), kEspresso);

    // Without a section of its own, the partial cover's icon does not move.
    SimpleLoading::HideFullOfScreen({});
    RunFor(0.25);
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.25);
    EXPECT_THAT(IconUp(), IsNear(kUp, 1e-6f));
    // Two more messages, one for hiding and one for showing, and again no parse error.
    EXPECT_THAT(Errors.Take(), ElementsAre(missing, missing));
}

TEST_F(SimpleLoadingTest, WithoutAViewTheCoversAnswerAtOnceAndShowNothing) {
    struct Case {
        std::string_view view;
        std::string error;
    };
    // The first view cannot be parsed. The second parses but has none of the covers, so it fails a
    // step later, with another message.
    for (const Case& broken : {Case{"{", "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다."},
                               Case{R"({"name": "Broken", "components": {"Canvas": {}}})",
                                    "[SimpleLoading.InitView] 뷰 생성에 실패했습니다."}}) {
        WriteContent("SimpleLoadingView.json", broken.view);
        // Starts afresh after the file is replaced, so the second round does not meet what the
        // first one left behind.
        Relaunch();
        calls.clear();
        SimpleLoading::ShowFullOfScreen(Note("in"));
        SimpleLoading::HideFullOfScreen(Note("out"));
        SimpleLoading::ShowPartsOfScreen();
        // Both callbacks come without a frame being run, so a caller that waits for the cover goes
        // on even if there is none.
        EXPECT_THAT(calls, ElementsAre("in", "out"));
        // Asking whether a cover is visible logs nothing: the count below is three, for the two
        // shows and the one hide.
        EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
        EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
        // Each call tries again.
        EXPECT_EQ(std::ranges::count(Errors.Take(), broken.error), 3) << broken.view;
    }
}

TEST_F(SimpleLoadingTest, CoversTheScreenInTheCafesColours) {
    SimpleLoading::ShowFullOfScreen({});
    // 0.1 of 0.25 seconds leaves the cover at about 0.4, so the corner is a mix of both colours.
    RunFor(0.1);
    Draw("LoadingFullCoverFading");
    // The grass still shows through the espresso, which is coming in.
    const Pixel corner = PixelAt({20, 20});
    EXPECT_THAT(corner, testing::Not(HasColor(kGrass)));
    EXPECT_THAT(corner, testing::Not(HasColor(kEspresso)));

    // Together 0.3 seconds, which is past the end of the fade.
    RunFor(0.2);
    Draw("LoadingFullCover");
    EXPECT_THAT(PixelAt({20, 20}), HasColor(kEspresso));
    EXPECT_THAT(PixelAt({520, 940}), HasColor(kEspresso));
    // The sign sits in the middle: its teal disc, not the espresso.
    EXPECT_THAT(PixelAt({270, 480 - 120}), HasColor(Color::Hex(0x2E9C8F), 12));

    SimpleLoading::HideFullOfScreen({});
    RunFor(0.3);
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.3);
    Draw("LoadingPartialCover");
    // The screen is dimmed only a little, and the cream plate of the icon is in the middle.
    const Pixel dimmed = PixelAt({20, 20});
    EXPECT_THAT(dimmed, testing::Not(HasColor(kGrass)));
    // The grass has a green of 0xCB, or 203, so at least about three quarters of it must be left.
    EXPECT_GT(dimmed.g, 150);
    EXPECT_THAT(PixelAt({270 - 50, 480}), HasColor(Color::Hex(0xFFF3DC), 12));
}

}  // namespace
}  // namespace Testing
