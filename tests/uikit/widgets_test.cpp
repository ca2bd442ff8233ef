/*
 * Feeds touches, frames and screen shapes to the kit's widgets and compares positions, scales and
 * events with numbers that follow from the scene. The scroll view has a fixture of its own: Init
 * runs first, ResetItemNormals then works out where the cards snap, and changes of index are
 * collected in order. Drags, releases and GoItemPos move the content between those places. The
 * other tests cover a button that acts on touch down, scalers, a rotator, a flowing texture and
 * fitters for the safe area.
 */
#include "platform/ui/image.h"
#include "tests/platform/ui/interface_test.h"
#include "uikit/widgets/fast_button.h"
#include "uikit/widgets/safe_area_fitter.h"
#include "uikit/widgets/simple_motions.h"
#include "uikit/widgets/snap_scroll_view.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;
using testing::ElementsAre, testing::IsEmpty;

class WidgetsTest : public InterfaceTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};
};

TEST_F(WidgetsTest, AFastButtonActsOnTheTouchDownAtMostEveryHalfSecondEvenWhenPaused) {
    OpenScene(OnCanvas(R"({"name": "Buy", "components": {"RectTransform": {"Size": 200}, "Image": {},
        "FastButton": {}}})"));
    int clicks = 0;
    Get<FastButton>("UI/Buy").Clicked.Subscribe(Object("UI"), [&] { ++clicks; });
    Press(kMiddle);
    Lift();
    EXPECT_EQ(clicks, 0);  // too soon after start-up
    RunFor(0.5);
    // Scaled time stands still from here on, so the presses below count only if the button
    // measures its wait in unscaled time.
    Time::SetScale(0);
    Press(kMiddle);
    EXPECT_EQ(clicks, 1);
    Lift();
    EXPECT_EQ(clicks, 1);
    RunFor(0.3);
    // This press comes 0.3 seconds after the click that counted, which is too soon, and it is
    // dropped.
    Press(kMiddle);
    Lift();
    RunFor(0.3);
    // About 0.6 seconds after the click that counted, but 0.3 after the dropped press. It counts,
    // so a dropped press does not restart the wait.
    Press(kMiddle);
    Lift();
    EXPECT_EQ(clicks, 2);
}

/// Five cards of 200 in a view of 300, with 20 between them: they snap at 0, 1/4, 1/2, 3/4 and 1.
class SnapScrollViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        std::string cards;
        for (int i = 0; i < 5; ++i) {
            cards += fmt::format(
                R"({}{{"name": "Card{}", "components": {{"RectTransform": {{"Size": 200}}, "Image": {{}}}}}})",
                i ? "," : "", i);
        }
        // The cards take 5 * 200 + 4 * 20 = 1080 and the padding 100, so the row is 1180 wide and
        // can scroll 1180 - 300 = 880. Neighbours are 220 apart, a quarter of that. The padding of
        // 50 centres a card of 200 in the view of 300 at both ends.
        OpenScene(OnCanvas(fmt::format(R"({{"name": "View", "components": {{"RectTransform": {{"Size": [300, 200]}},
            "RectMask": {{}}, "SnapScrollView": {{"Content": "Row", "HLG_Contents": "Row", "RTF_Item": "Row/Card0",
                "_snapLimitVelocity": 100, "_snapLimitDuration": 0.2}}}},
            "children": [{{"name": "Row", "components": {{"RectTransform": {{"Anchor": "LeftEdge"}},
                "HorizontalLayout": {{"Spacing": 20, "Padding": [50, 0, 50, 0]}}, "SizeFitter": {{"Width": true}}}},
                "children": [{}]}}]}})",
                                       cards)));
        View().Init();
        View().ResetItemNormals();
        // Subscribed after the setup calls, so the list holds the changes that come later.
        View().OnChangeItemIndexEvent.Subscribe(Object("UI"), [this](int index) { indices.push_back(index); });
    }
    static SnapScrollView& View() { return Get<SnapScrollView>("UI/View"); }
    static float Position() { return View().NormalizedPosition().x; }

    std::vector<int> indices;
};

TEST_F(SnapScrollViewTest, ASlowReleaseSnapsAtOnceAndAFlickCoastsBeforeItSnaps) {
    EXPECT_THAT(View().ItemNormals(), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    Press(kMiddle);
    // 250 of the 880 is about 0.28, which is nearest to 0.25 and so to card 1.
    DragTo(kMiddle - Vec2(250, 0), 20);
    // Holding still lets the speed fall below _snapLimitVelocity, so the release snaps without
    // coasting.
    Step(10);
    Lift();
    EXPECT_THAT(indices, ElementsAre(1));
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Position(), 0.25f);

    Press(kMiddle);
    // 150 in two steps leaves a speed above 100 at the release. The index does not change yet: the
    // content coasts first and settles on a card once it has slowed down.
    DragTo(kMiddle - Vec2(150, 0), 2);
    Lift();
    EXPECT_THAT(indices, ElementsAre(1));
    EXPECT_GT(std::abs(View().Velocity.x), 100);
    RunFor(2);
    EXPECT_EQ(View().Velocity, Vec2(0));
    EXPECT_FLOAT_EQ(Position(), View().ItemNormals()[View().ItemIndex]);
    EXPECT_GT(View().ItemIndex, 1);
}

TEST_F(SnapScrollViewTest, ADragStopsASnapAndOfTwoEquallyNearItemsTheFirstWins) {
    // Exactly between card 0 at 0 and card 1 at 0.25. Card 0 wins, and no event is sent because
    // the index was 0 already.
    View().SetNormalizedPosition({0.125f, 0});
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Position(), 0);
    EXPECT_THAT(indices, IsEmpty());

    View().SetNormalizedPosition({0.45f, 0});
    // Four frames let the snap set off from 0.45, and the press then catches it on the way.
    Step(4);
    Press(kMiddle);
    DragTo(kMiddle + Vec2(10, 0), 2);
    // The finger now rests for 20 frames, in which a snap still running would show up as a change
    // of position.
    const float held = Position();
    Step(20);
    EXPECT_FLOAT_EQ(Position(), held);
    Lift();
}

TEST_F(SnapScrollViewTest, GoingToAnItemMovesThereInAQuarterSecondOrAtOnce) {
    View().GoItemPos(3, false);
    RunFor(0.1);
    EXPECT_GT(Position(), 0);
    EXPECT_LT(Position(), 0.75f);
    // 0.1 + 0.2 seconds is past the quarter second, so the move has ended on card 3 at 0.75.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Position(), 0.75f);
    // Going to the card already chosen sends no second event, so 3 appears once in the list.
    View().GoItemPos(3, false);
    RunFor(0.3);
    View().GoItemPos(1, true);
    // The cards run from 0 to 4, so 5 is ignored and the view stays on card 1.
    View().GoItemPos(5, true);
    EXPECT_FLOAT_EQ(Position(), 0.25f);
    EXPECT_THAT(indices, ElementsAre(3, 1));
}

TEST_F(SnapScrollViewTest, ContentNoWiderThanTheViewAndItemsOfNoWidthAreHarmless) {
    // One card and the padding make 50 + 200 + 50 = 300, just the width of the view. The scroll
    // range is then 0, and dividing 0 by it would give NaN.
    for (int i = 1; i < 5; ++i) Object(fmt::format("UI/View/Row/Card{}", i)).SetActive(false);
    View().ResetItemNormals();
    EXPECT_THAT(View().ItemNormals(), ElementsAre(0));
    View().GoItemPos(0, false);
    RunFor(0.3);
    EXPECT_FALSE(std::isnan(Position()));

    UI::RectTransform::Of(Object("UI/View/Row/Card0")).SetSize(Vec2(0));
    Get<UI::HorizontalLayout>("UI/View/Row").SetSpacing(0);
    // Clearing the flag lets Init run again with the new sizes. Width 0 and spacing 0 leave no
    // distance from one card to the next, so there are no places to snap to.
    Object("UI/View").GetComponent<SnapScrollView>()->IsInited = false;
    View().Init();
    View().ResetItemNormals();
    EXPECT_THAT(View().ItemNormals(), IsEmpty());
}

TEST_F(WidgetsTest, AMatchScalerFitsItsParentAndARotatorWrapsRoundAndATextureFlows) {
    OpenScene(OnCanvas(R"({"name": "Frame", "components": {"RectTransform": {"Size": [1080, 1920]}}, "children": [
            {"name": "Poster", "components": {"RectTransform": {"Size": [1000, 2000]}, "UISimpleRectMatchScaler": {}}},
            {"name": "Wide", "components": {"RectTransform": {"Size": [1000, 2000]},
                "UISimpleRectMatchScaler": {"_matchMode": "Width"}}}]},
        {"name": "Spinner", "components": {"UISimpleRotation": {"_rotationSpeed": -90}}},
        {"name": "Clouds", "components": {"RawImage": {"UvRect": [[0, 0], [2, 1]]},
            "FlowingRawImage": {"_rawImage": "."}}})"));
    Step();
    // The ratios are 1080 / 1000 = 1.08 and 1920 / 2000 = 0.96. The default takes the smaller, so
    // the whole poster fits; Width takes 1.08, although the height of 2160 then goes beyond the
    // frame.
    EXPECT_FLOAT_EQ(Object("UI/Frame/Poster").GetTransform().LocalScale().x, 0.96f);
    EXPECT_FLOAT_EQ(Object("UI/Frame/Wide").GetTransform().LocalScale().x, 1.08f);
    const auto turned = [] {
        // One frame at -90 degrees a second is -1.5 degrees, the same rotation as 358.5, and the
        // angle between rotations is alike for both.
        return AngleBetween(Object("UI/Spinner").GetTransform().LocalRotation(), FromEuler({0, 0, -1.5f}));
    };
    EXPECT_LT(turned(), 0.01f);  // just under 360 degrees
    // 4 * 90 = 360 degrees, a whole turn, which brings the rotator back to the angle it had.
    RunFor(4);
    EXPECT_LT(turned(), 0.01f);
    const Rect uv = Get<UI::RawImage>("UI/Clouds").UvRect();
    // Four seconds move the corner by 0.4 on both axes, a tenth per second, while the size of 2 by
    // 1 stays as the scene gave it.
    EXPECT_THAT(uv.Min, IsNear(Vec2(-0.4f, 0.4f), 0.01f));
    EXPECT_THAT(uv.Size(), IsNear(Vec2(2, 1), 0.001f));
}

TEST_F(WidgetsTest, AMatchScalerWithoutParentLogsItsName) {
    // The poster stands at the root of the scene, with no canvas or frame above it to fit.
    OpenScene(R"([{"name": "Poster", "components": {"RectTransform": {}, "UISimpleRectMatchScaler": {}}}])");
    Step();
    EXPECT_THAT(Errors.Take(), ElementsAre("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: Poster"));
}

TEST_F(WidgetsTest, SafeAreaFittersKeepClearOfTheNotchAndFollowTheScreen) {
    // On a screen 960 high this leaves out 40 at the bottom and 60 at the top.
    CurrentDevice().Unobstructed = Rect{{0, 40}, {540, 900}};
    OpenScene(OnCanvas(R"({"name": "Bar", "components": {"SafeAreaFitter": {"type": "Top"}}},
        {"name": "Notch", "components": {"SafeAreaFitter": {"type": "Top", "isOuter": true}}},
        {"name": "Body", "components": {"SafeAreaFitter": {}}})"));
    Step();
    // Top gives up the upper 60 and ignores the lower 40. With isOuter it covers just the strip
    // given up, and the default type keeps clear of both ends.
    EXPECT_THAT(OnScreen("UI/Bar"), Spans({0, 0}, {540, 900}));
    EXPECT_THAT(OnScreen("UI/Notch"), Spans({0, 900}, {540, 960}));
    EXPECT_THAT(OnScreen("UI/Body"), Spans({0, 40}, {540, 900}));

    // With nothing in the way the bar fills the screen and the outer fitter shrinks to no height
    // at the top edge, one frame after the change.
    CurrentDevice().Unobstructed.reset();
    Step();
    EXPECT_THAT(OnScreen("UI/Bar"), Spans({0, 0}, {540, 960}));
    EXPECT_THAT(OnScreen("UI/Notch"), Spans({0, 960}, {540, 960}));
}

}  // namespace
}  // namespace Testing
