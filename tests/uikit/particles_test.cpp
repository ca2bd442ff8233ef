/*
 * Reads the quads that a particle system puts into an interface mesh, by pixel colour and vertex
 * by vertex, and checks when a rectangle counts as being in view. The particle tests open a scene
 * with one unmoving particle, so corners and texture coordinates come out as plain numbers. The
 * culling test asks the helper directly and then watches a toggle switch a label as its row moves.
 */
#include "platform/render/atlas.h"
#include "tests/uikit/kit_drawn_test.h"
#include "uikit/particles/ui_culler.h"
#include "uikit/particles/ui_particle.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;
using testing::IsEmpty;

class UIParticleTest : public KitDrawnTest {
protected:
    /// One still particle of the given settings in the middle of a sky-blue screen, under a panel at its top.
    void Open(std::string_view settings) {
        // The settings land inside the ParticleSystem's JSON. With no speed or radius the particle
        // stays at the middle, and its ten seconds of life outlast the longest test, which runs
        // for six.
        OpenScene(OnCanvas(fmt::format(R"({{"components": {{"Image": {{"Color": "#8ECAE6"}}}}}},
            {{"name": "Sparks", "components": {{"ParticleSystem": {{"Bursts": [{{"Count": 1}}], "Speed": 0,
                "Radius": 0, "Lifetime": 10, "Colors": ["#F2765E"], {}}}, "UIParticle": {{}}}}}},
            {{"name": "Panel", "components": {{"RectTransform": {{"Size": [540, 100], "Position": [0, 30]}},
                "Image": {{"Color": "#FFF3DC"}}}}}})",
                                       settings)));
        Step();
    }
    // Asks the component anew on each call, so a test sees the rebuilt mesh after InvalidateMesh.
    static const UI::QuadMesh& Mesh() { return Get<Util::UIParticle>("UI/Sparks").MeshFor(1); }
};

TEST_F(UIParticleTest, EachParticleIsATintedQuadThatSortsWithTheInterface) {
    Open(R"("Size": 120)");
    Draw();
    // The quad reaches 60 from the middle and the panel covers heights -20 to 80. This point lies
    // near the quad's corner and below the panel, the next lies within both, and the last is 5
    // beyond the quad's side.
    EXPECT_THAT(At(-55, -55), HasColor(kCoral));
    EXPECT_THAT(At(0, 45), HasColor(Color::Hex(0xFFF3DC))) << "the panel lies over it";
    EXPECT_THAT(At(65, -30), HasColor(kSky));
}

TEST_F(UIParticleTest, ATurnedParticleGoesRoundItsCornersAndNoParticlesIsNoMesh) {
    Open(R"("Size": 2, "Rotation": 90)");
    std::vector<Vec2> corners;
    for (const DrawVertex& vertex : Mesh().Vertices()) corners.emplace_back(vertex.Position);
    ASSERT_EQ(corners.size(), 4);
    // Size 2 puts the corners 1 from the middle on both axes. After the turn the list starts at
    // the upper left and goes clockwise.
    EXPECT_THAT(corners[0], IsNear(Vec2(-1, 1), 1e-4f));
    EXPECT_THAT(corners[1], IsNear(Vec2(1, 1), 1e-4f));
    EXPECT_THAT(corners[2], IsNear(Vec2(1, -1), 1e-4f));
    EXPECT_THAT(corners[3], IsNear(Vec2(-1, -1), 1e-4f));

    Get<ParticleSystem>("UI/Sparks").Reset();
    // Marks the mesh as out of date once the particles are gone, so the next read builds an empty
    // one.
    Get<Util::UIParticle>("UI/Sparks").InvalidateMesh();
    EXPECT_THAT(Mesh().Vertices(), IsEmpty());
    Get<Util::UIParticle>("UI/Sparks").Replay();
    Step();
    EXPECT_EQ(Mesh().Vertices().size(), 4);
}

TEST_F(UIParticleTest, ASheetShowsTheFrameOfTheParticlesAge) {
    Open(R"("Size": 2, "Sheet": {"Tiles": [4, 2]})");
    RunFor(6);  // six tenths of its life
    // Four by two tiles make 8 frames, and 0.6 * 8 = 4.8 picks frame 4, the first of the second
    // row. Rows count from the top, so that row covers heights 0 to 0.5.
    const std::span<const DrawVertex> corners = Mesh().Vertices();
    ASSERT_EQ(corners.size(), 4);
    // The frame's part of the plain white that a particle without a sprite shows.
    const Rect white = Atlas::Shared().White().Uv;
    // Taking off the white patch's corner and dividing by its size turns atlas coordinates into 0
    // to 1 within the patch.
    EXPECT_THAT((corners[0].Uv - white.Min) / white.Size(), IsNear(Vec2(0, 0), 0.01f));
    EXPECT_THAT((corners[2].Uv - white.Min) / white.Size(), IsNear(Vec2(0.25f, 0.5f), 0.01f));
}

using UICullerTest = InterfaceTest;

TEST_F(UICullerTest, OnlyAnOverlapCountsAsVisibleAndARowShowsOnlyWhileInView) {
    OpenScene(OnCanvas(R"({"name": "View", "components": {"RectTransform": {"Size": 200}}},
        {"name": "Beside", "components": {"RectTransform": {"Size": 200, "Position": [200, 0]}}},
        {"name": "Flat", "components": {"RectTransform": {"Size": [0, 200]}}},
        {"name": "Row", "components": {"RectTransform": {"Size": 50, "Position": [0, 300]},
            "UICullerToggle": {"_viewport": "../View", "_target": "Label"}},
         "children": [{"name": "Label"}]})"));
    using Culling::UICullingHelper::CalculateVisibility;
    auto& view = UI::RectTransform::Of(Object("UI/View"));
    // Beside covers x from 100 to 300 and the view ends at 100, so they share an edge but no area.
    EXPECT_FALSE(CalculateVisibility(&UI::RectTransform::Of(Object("UI/Beside")), &view));
    EXPECT_FALSE(CalculateVisibility(&UI::RectTransform::Of(Object("UI/Flat")), &view));
    EXPECT_FALSE(CalculateVisibility(&view, nullptr));
    // Starts as false, so true proves that the callback ran within the call.
    bool told = false;
    Culling::UICullingHelper::CheckVisibility(&view, &view, [&](bool visible) { told = visible; });
    EXPECT_TRUE(told);

    Step();
    // The row spans 275 to 325, above the view's top at 100. The toggle switches the label and not
    // the row, which stays active and can go on checking.
    EXPECT_FALSE(Object("UI/Row/Label").IsActive());
    UI::RectTransform::Of(Object("UI/Row")).SetAnchoredPosition({0, 100});
    Step();
    EXPECT_TRUE(Object("UI/Row/Label").IsActive());
    // At 125 the row begins at 100, exactly on the view's edge; at 100 it spanned 75 to 125 and
    // overlapped by 25.
    UI::RectTransform::Of(Object("UI/Row")).SetAnchoredPosition({0, 125});
    Step();
    EXPECT_FALSE(Object("UI/Row/Label").IsActive());
}

}  // namespace
}  // namespace Testing
