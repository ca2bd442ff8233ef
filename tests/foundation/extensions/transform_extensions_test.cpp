/*
 * Checks helpers that turn an object about the vertical axis and that apply anchor and pivot
 * presets to a rectangle. Both tests open a small scene from JSON, call the helpers on its live
 * components and read the result back from the same object. The steps of a test share that object,
 * so a later check starts from the state that earlier ones left.
 */
#include "foundation/extensions/transform_extensions.h"

#include "tests/platform/ui/interface_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::TransformExtensions;
using UI::RectTransform;

using TransformExtensionsTest = InterfaceTest;

TEST_F(TransformExtensionsTest, TheHeadingIgnoresHeightAndTurnsTheObjectUpright) {
    OpenScene(R"([{"name": "Waiter", "position": [0, 0, 0]}, {"name": "Table", "position": [3, 0, 4]}])");
    Transform& waiter = Object("Waiter").GetTransform();
    // The angle is measured from +Z toward +X and drops the height: (1, 5, 0) gives 90 and (1, 0,
    // 1) gives 45. A target with no horizontal offset has no heading, and 0 is expected for it.
    const std::pair<Vec3, float> cases[] = {
        {{1, 5, 0}, 90}, {{0, -3, -1}, 180}, {{0, 0, 0}, 0}, {{-1, 2, 0}, -90}, {{1, 0, 1}, 45}};
    for (const auto& [target, degrees] : cases) {
        SCOPED_TRACE(testing::PrintToString(target));
        EXPECT_NEAR(LookAngle_OnlyYAxis(waiter, target), degrees, 1e-4f);
    }
    EXPECT_NEAR(LookAngle_OnlyYAxis(waiter, Object("Table").GetTransform()), 36.8699f, 1e-3f);

    LookAt_OnlyYAxis(waiter, Vec3(0, 100, 5));
    EXPECT_THAT(waiter.Forward(), IsNear(kForward));
    LookAt_OnlyYAxis(waiter, Vec3(-2, 80, 0));
    EXPECT_THAT(waiter.Forward(), IsNear(-kRight)) << "it turns about the vertical axis only";
    EXPECT_THAT(waiter.Up(), IsNear(kUp));
    // The table is 5 away at (3, 0, 4), so the unit direction is (0.6, 0, 0.8).
    LookAt_OnlyYAxis(waiter, Object("Table").GetTransform());
    EXPECT_THAT(waiter.Forward(), IsNear(Vec3(0.6f, 0, 0.8f)));
}

TEST_F(TransformExtensionsTest, PresetsSetAnchorsAndPivotsAndLeaveTheRest) {
    OpenScene(OnCanvas(R"({"name": "Panel", "components": {"RectTransform": {"Anchor": "Fill"}}, "children": [
        {"name": "Box", "components": {"RectTransform": {"Size": [40, 20], "Position": [5, 6], "Pivot": [0.25, 0.75]}}}]})"));
    RectTransform& box = Get<RectTransform>("UI/Panel/Box");
    const std::pair<AnchorType, Rect> anchors[] = {{AnchorType::LeftTop, {{0, 1}, {0, 1}}},
                                                   {AnchorType::CenterBottom, {{0.5f, 0}, {0.5f, 0}}},
                                                   {AnchorType::RightMiddle, {{1, 0.5f}, {1, 0.5f}}},
                                                   {AnchorType::CenterStretch, {{0.5f, 0}, {0.5f, 1}}},
                                                   {AnchorType::MiddleStretch, {{0, 0.5f}, {1, 0.5f}}},
                                                   {AnchorType::FullStretch, {{0, 0}, {1, 1}}}};
    for (const auto& [type, expected] : anchors) {
        SCOPED_TRACE(static_cast<int>(type));
        SetAnchor(box, type);
        EXPECT_EQ(box.Anchors(), expected);
        EXPECT_EQ(box.SizeDelta(), Vec2(40, 20));
        EXPECT_EQ(box.AnchoredPosition(), Vec2(5, 6));
        EXPECT_EQ(box.Pivot(), Vec2(0.25f, 0.75f));
    }
    // The four numbers are x, y, width and height, not two corners: 0.1 + 0.3 = 0.4 and 0.2 + 0.4
    // = 0.6 give the maximum anchor.
    SetAnchor(box, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_THAT(box.Anchors(), Spans({0.1f, 0.2f}, {0.4f, 0.6f}));

    for (const auto& [type, expected] : {std::pair{PivotType::LeftTop, Vec2(0, 1)},
                                         {PivotType::CenterMiddle, Half},
                                         {PivotType::RightBottom, Vec2(1, 0)}}) {
        SetPivot(box, type);
        EXPECT_EQ(box.Pivot(), expected);
    }
    EXPECT_THROW(SetPivot(box, static_cast<PivotType>(9)), Error);

    // The anchors are still the partial ones set from the Vec4, so the stretch has to replace them
    // as well as zero the size and the offset. Otherwise the box could not reach the panel's full
    // 540 x 960.
    SetFullStretch(box);
    EXPECT_EQ(box.SizeDelta(), Vec2(0));
    EXPECT_EQ(box.AnchoredPosition(), Vec2(0));
    EXPECT_THAT(OnScreen("UI/Panel/Box"), Spans({0, 0}, {540, 960}));
}

}  // namespace
}  // namespace Testing
