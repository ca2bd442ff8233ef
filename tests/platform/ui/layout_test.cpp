/*
 * Checks where rectangles end up on the screen as anchors, the canvas scaler, layout groups and
 * fitters place them. Many checks come straight after a change with no Step between, so a layout
 * that was only brought up to date by the next frame would fail them. Where a test does step, it
 * lets a new screen size or a destruction take effect, or shows that later frames leave a position
 * alone.
 */
#include "platform/ui/layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/interface_test.h"

namespace Testing {
namespace {

using UI::RectTransform;
using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectanglesAreRightBeforeAnyFrameEvenWhenInactive) {
    // Four margins go left, top, right, bottom: 540 - 3 = 537 and 960 - 2 = 958. Two go across,
    // then up and down. In the last case the pivot puts the rectangle's lower right corner on the
    // anchor, at (0.5 * 540, 0.25 * 960) = (270, 240).
    const std::pair<std::string_view, Rect> cases[] = {
        {R"({"Size": [100, 60]})", {{220, 450}, {320, 510}}},
        {R"({"Anchor": "TopRight", "Margin": 10, "Size": 50})", {{480, 900}, {530, 950}}},
        {R"({"Anchor": "Fill", "Margin": [1, 2, 3, 4]})", {{1, 4}, {537, 958}}},
        {R"({"Anchor": "BottomEdge", "Margin": [20, 0], "Size": [0, 80], "Position": [0, 5]})", {{20, 5}, {520, 85}}},
        {R"({"Pivot": [1, 0], "Anchor": [[0.5, 0.25], [0.5, 0.25]], "Size": 10})", {{260, 240}, {270, 250}}},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        OpenScene(OnCanvas(fmt::format(R"({{"name": "Popup", "active": false, "children": [
            {{"name": "Box", "components": {{"RectTransform": {}}}}}]}})",
                                       json)));
        EXPECT_THAT(OnScreen("UI/Popup/Box"), Spans(expected.Min, expected.Max));
    }
}

TEST_F(LayoutTest, TheScalerKeepsTheReferenceInViewThroughResizes) {
    OpenScene(R"([{"name": "UI", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"name": "Corner", "components": {"RectTransform": {"Anchor": "TopRight", "Size": 100}}}]}])");
    // Lets the first layout pass before the count begins, so that only the two changes of screen
    // are counted.
    Step();
    int resizes = 0;
    Get<RectTransform>("UI").Resized.Subscribe(Object("UI"), [&] { ++resizes; });

    // The scale is the smaller of width / 1080 and height / 1920. At 360 x 840 the width decides,
    // with 1/3; at 720 x 960 the height does, with 1/2. The canvas is the screen divided by that,
    // so neither side falls below the reference.
    for (const auto& [screen, size] : {std::pair<Int2, Vec2>{{360, 840}, {1080, 2520}}, {{720, 960}, {1440, 1920}}}) {
        CurrentDevice().ScreenSize = screen;
        Step(2);
        EXPECT_THAT(Object("UI/Corner").Position(), IsNear(Vec3(screen, 0)));
        EXPECT_THAT(Get<RectTransform>("UI").Size(), IsNear(size, 0.01f));
    }
    EXPECT_EQ(resizes, 2);

    // The width alone decides now: 720 pixels become 1080 units, where they were 1440 before.
    Get<UI::CanvasScaler>("UI").Match = 0;
    EXPECT_NEAR(Get<RectTransform>("UI").Size().x, 1080, 0.01f);
}

TEST_F(LayoutTest, AMoveThroughTheTransformSticksAndIsCloned) {
    OpenScene(OnCanvas(R"({"name": "Marker", "components": {"RectTransform": {"Anchor": "Bottom", "Size": 20}}})"));
    // The move is turned into an offset from the anchor at (270, 0), which makes x 100 - 270 =
    // -170. The depth of 7 has no place in that offset and must survive the frames all the same.
    Object("UI/Marker").GetTransform().SetPosition({100, 200, 7});
    // Cloned before a frame has run, so the copy is in the right place only if the move was taken
    // over at once.
    CurrentScene().Clone(Object("UI/Marker"), Object("UI"))->Name = "Copy";
    Step(2);

    EXPECT_THAT(Object("UI/Marker").Position(), IsNear(Vec3(100, 200, 7)));
    EXPECT_EQ(Get<RectTransform>("UI/Marker").AnchoredPosition(), Vec2(-170, 200));
    EXPECT_THAT(OnScreen("UI/Copy"), Spans({90, 200}, {110, 220}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAtOnce) {
    OpenScene(OnCanvas(R"({"name": "List", "components": {
        "RectTransform": {"Anchor": "TopLeft", "Size": [200, 0]}, "SizeFitter": {"Height": true},
        "VerticalLayout": {"Padding": 10, "Spacing": 5, "Stretch": true}}, "children": [
        {"name": "A", "active": false, "components": {"RectTransform": {"Size": 30}}},
        {"name": "Badge", "components": {"RectTransform": {"Anchor": "TopLeft", "Size": 8}, "LayoutItem": {"Ignore": true}}},
        {"name": "B", "components": {"RectTransform": {"Size": 40}}}]})"));
    // A is inactive and Badge is ignored, so neither takes up room or spacing: B starts right
    // below the padding, at 960 - 10 = 950.
    EXPECT_THAT(OnScreen("UI/List/B"), Spans({10, 910}, {190, 950}));

    Object("UI/List/A").SetActive(true);
    // B moves down by A's 30 and the spacing of 5.
    EXPECT_THAT(OnScreen("UI/List/B"), Spans({10, 875}, {190, 915}));
    Get<RectTransform>("UI/List/A").SetSize({30, 50});
    // 10 + 50 + 5 + 40 + 10 = 115, growing downwards because the list hangs from the top left.
    EXPECT_THAT(OnScreen("UI/List"), Spans({0, 845}, {200, 960}));
    EXPECT_THAT(OnScreen("UI/List/Badge"), Spans({0, 952}, {8, 960}));

    Object("UI/List/A").Destroy();
    Step();
    EXPECT_THAT(Object("UI/List/B").Position(), IsNear(Vec3(100, 930, 0)));
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndAGridFillsRowByRow) {
    OpenScene(OnCanvas(R"(
        {"name": "Row", "components": {"RectTransform": {"Anchor": "BottomLeft", "Size": [400, 100]},
                                       "HorizontalLayout": {"Spacing": 10, "Align": "Top"}}, "children": [
            {"name": "Fixed", "components": {"RectTransform": {"Size": 80}}, "children": [{"name": "Bare"}]},
            {"name": "One", "components": {"RectTransform": {"Size": 20}, "LayoutItem": {"Flex": 1}}},
            {"name": "Two", "components": {"RectTransform": {"Size": 20}, "LayoutItem": {"Flex": 2}}}]},
        {"name": "Grid", "components": {"GridLayout": {"Columns": 2, "CellSize": 50, "Spacing": 4, "Align": "TopLeft"}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})"));

    // Fixed takes 80 of the 400 and the two gaps take 20. The remaining 300 are shared 1 to 2, and
    // the items' own width of 20 is not added.
    EXPECT_THAT(OnScreen("UI/Row/One"), Spans({90, 80}, {190, 100}));
    EXPECT_THAT(OnScreen("UI/Row/Two"), Spans({200, 80}, {400, 100}));
    EXPECT_THAT(OnScreen("UI/Grid/B"), Spans({54, 910}, {104, 960}));
    // The third cell opens the second row, whose top is at 960 - 50 - 4 = 906.
    EXPECT_THAT(OnScreen("UI/Grid/C"), Spans({0, 856}, {50, 906}));
}

TEST_F(LayoutTest, AnItemsPreferredAndMinimumSizesOverruleItsOwn) {
    OpenScene(OnCanvas(R"(
        {"name": "Row", "components": {"RectTransform": {"Anchor": "BottomLeft", "Size": [400, 100]},
                                       "HorizontalLayout": {"Align": "BottomLeft"}}, "children": [
            {"name": "Wide", "components": {"RectTransform": {"Size": 20}, "LayoutItem": {"PreferredSize": [60, -1]}}},
            {"name": "Tall", "components": {"RectTransform": {"Size": 20}, "LayoutItem": {"MinSize": [10, 50]}}},
            {"name": "Both", "components": {"RectTransform": {"Size": 20},
                                            "LayoutItem": {"PreferredSize": [5, 30], "MinSize": [15, -1]}}}]})"));
    // The -1 leaves that axis to the item's own size, here a height of 20.
    EXPECT_THAT(OnScreen("UI/Row/Wide"), Spans({0, 0}, {60, 20}));
    // A minimum can only raise a size: 10 leaves the width at 20, while 50 lifts the height.
    EXPECT_THAT(OnScreen("UI/Row/Tall"), Spans({60, 0}, {80, 50}));
    // The minimum of 15 beats the smaller preferred width of 5.
    EXPECT_THAT(OnScreen("UI/Row/Both"), Spans({80, 0}, {95, 30}));
}

TEST_F(LayoutTest, APanelGrowsWithTheLinesOfItsText) {
    OpenScene(OnCanvas(R"({"name": "Toast", "components": {"RectTransform": {"Size": [200, 0]},
        "SizeFitter": {"Height": true}, "VerticalLayout": {"Padding": 10, "Stretch": true}}, "children": [
        {"name": "Label", "components": {"Text": {"Text": "Hello", "Size": 40}, "SizeFitter": {"Height": true}}}]})"));
    // 20 of padding and one line of 50.
    EXPECT_FLOAT_EQ(OnScreen("UI/Toast").Size().y, 70);

    Get<UI::Text>("UI/Toast/Label").SetText("Hello hello hello");
    // The 180 pixels between the paddings hold one word to a line, which makes 20 + 3 * 50. The
    // panel makes room for the lines, and the letters keep their size.
    EXPECT_FLOAT_EQ(OnScreen("UI/Toast").Size().y, 170);
    EXPECT_EQ(Get<UI::Text>("UI/Toast/Label").Arranged().FontSize(), 40);
}

}  // namespace
}  // namespace Testing
