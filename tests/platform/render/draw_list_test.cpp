/*
 * Draws lists and sprites offscreen and checks single pixels and the number of draw calls. Show
 * subscribes a list to the overlay event, which is raised for a drawn frame, so shapes added after
 * Show still appear at the next Draw. The fixture's own list is shown at order 0 from the start; a
 * test fills it, draws, and then samples the screen.
 */
#include "platform/render/sprite_renderer.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

class DrawListTest : public DrawnTest, public Referable {
protected:
    DrawListTest() { Show(List, 0); }

    void Show(const DrawList& list, int sortOrder) {
        // The list is held by reference and read when a frame is drawn, so it must still exist
        // then.
        DrawEvents::Current().Overlay.Subscribe(*this,
                                                [&list, sortOrder](DrawQueue& queue) { queue.Add(list, sortOrder); });
    }
    void Fill(const Rect& rect, Color color = kWhite) { List.AddRect(rect, Atlas::Shared().White(), color); }
    static Rect Square(float from, float to) { return {Vec2(from), Vec2(to)}; }

    DrawList List;
};

TEST_F(DrawListTest, NothingIsAskedForUntilAFrameIsDrawn) {
    int requests = 0;
    DrawEvents::Current().Overlay.Subscribe(*this, [&] { ++requests; });
    Step();
    // Started this way, the renderer draws nothing during a step until its schedule is changed.
    Renderer& renderer = Renderer::StartOffscreen();
    Step();
    EXPECT_EQ(requests, 0);
    renderer.SetSchedule(Renderer::Schedule::EveryFrame);
    Step(2);
    EXPECT_EQ(requests, 2);
}

TEST_F(DrawListTest, ListsArePaintedBySortOrderAndShareADraw) {
    DrawList below;
    Show(below, -1);
    // The blue image goes into the same atlas as the white that Fill uses, which lets both lists
    // go out in one draw.
    below.AddRect(Square(0, 100), Atlas::Shared().Add(Image(Int2(30), ToPixel(kBlue))));
    Fill(Square(50, 150), kRed.WithAlpha(0.5f));
    Draw();
    EXPECT_THAT(PixelAt(Vec2(25)), HasColor(kBlue));
    // Half red over blue gives 0.5, 0, 0.5, so the list of order -1 was painted first although it
    // was subscribed second.
    EXPECT_THAT(PixelAt(Vec2(75)), HasColor({0.5f, 0, 0.5f}));
    EXPECT_EQ(Stats().DrawCalls, 1);
}

TEST_F(DrawListTest, NestedClipsCutWithoutShiftingTheTexture) {
    Image halves({64, 64}, ToPixel(kRed));
    halves.Paste(Image({64, 32}, ToPixel(kBlue)), {0, 32});
    // Together the clips leave 20 to 60. The colours meet in the middle of the square, at 50, so
    // 46 is red; squeezing the image into what is left would move that border to 40 and turn 46
    // blue.
    List.PushClip(Square(20, 200));
    List.PushClip(Square(0, 60));
    List.AddRect(Square(0, 100), Atlas::Shared().Add(halves));
    Draw();
    EXPECT_THAT(PixelAt(Vec2(19)), HasColor(kBlack));
    EXPECT_THAT(PixelAt(Vec2(46)), HasColor(kRed));
    EXPECT_THAT(PixelAt(Vec2(54)), HasColor(kBlue));
    EXPECT_THAT(PixelAt(Vec2(60)), HasColor(kBlack));
}

TEST_F(DrawListTest, MasksNestInvertAndLeaveNoTrace) {
    const auto pushMask = [&](const Rect& shape) {
        // Until EndMaskShape a fill shapes the mask and paints nothing, so its white must not
        // appear on the screen.
        List.BeginMaskShape();
        Fill(shape);
        List.EndMaskShape();
    };
    pushMask(Square(0, 100));
    Fill(Square(0, 300), kRed);
    pushMask(Square(50, 150));
    Fill(Square(0, 300), kGreen);
    List.PopMask();
    List.PopMask();
    pushMask(Square(20, 200));
    List.SetMaskInverted(true);
    Fill(Square(10, 300), kBlue);
    List.PopMask();
    Draw();

    // Green shows only where the first two masks overlap, from 50 to 100. The inverted mask lets
    // blue through outside 20 to 200, and 125 stays black because no fill reached it.
    for (const auto& [place, color] : {std::pair(15, kBlue), {25, kRed}, {75, kGreen}, {125, kBlack}, {250, kBlue}})
        EXPECT_THAT(PixelAt(Vec2(place)), HasColor(color)) << place;
}

TEST_F(DrawListTest, ShrunkSpritesTakeNoColourFromNeighboursOrClearTexels) {
    Image halfClear({64, 64}, ToPixel(kGreen.WithAlpha(0)));
    halfClear.Paste(Image({31, 64}, ToPixel(kRed)), {0, 0});
    // Green lies in the atlas before and after the sprite, and the sprite's clear half is green
    // too. At about 12 texels to a pixel, careless averaging would bring some of it in.
    Atlas::Shared().Add(Image({64, 64}, ToPixel(kGreen)));
    List.AddRect(Square(0.4f, 5.6f), Atlas::Shared().Add(halfClear));
    Atlas::Shared().Add(Image({64, 64}, ToPixel(kGreen)));
    Draw();
    EXPECT_THAT(PixelAt({0, 2}), HasColor(kRed));
    EXPECT_TRUE(std::ranges::all_of(Screen.Pixels(), [](Pixel pixel) { return pixel.g == 0; }));
}

TEST_F(DrawListTest, ATextureShowsPatchesAndNewSizesAndOutlivesItsEngine) {
    const auto texture = std::make_shared<Texture>(Image(Int2(10), ToPixel(kRed)));
    List.AddRect(Square(0, 100), {texture});
    Draw();
    // Only 5 by 5 texels of this patch fit, the rest lies beyond the texture's edge. The texture
    // has been drawn once already, so the change must reach the next frame.
    texture->Paste(Image(Int2(20), ToPixel(kBlue)), {5, 5});
    Draw();
    EXPECT_THAT(PixelAt(Vec2(25)), HasColor(kRed));
    EXPECT_THAT(PixelAt(Vec2(75)), HasColor(kBlue));

    texture->SetPixels(Image({3, 7}, ToPixel(kGreen)));
    CurrentDevice().ScreenSize = {90, 120};
    EXPECT_EQ(Draw().Size(), Int2(90, 120));
    EXPECT_THAT(PixelAt(Vec2(75)), HasColor(kGreen));

    // The texture and the list belong to the test and carry on into the new engine, where the list
    // has to be shown again.
    Relaunch();
    Show(List, 0);
    Draw();
    EXPECT_THAT(PixelAt(Vec2(75)), HasColor(kGreen));
}

TEST_F(DrawListTest, WorldSpritesSortByOrderThenDistanceAndARenderTextureShowsThem) {
    WriteContent("sprites/tile.svg", R"(<svg width="100" height="100"><path d="M0 0H100V100H0z" fill="#fff"/></svg>)");
    OpenScene(R"([
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"IsOrthographic": true}}},
        {"position": [0, 0, 1], "components": {"SpriteRenderer": {"Sprite": "sprites/tile", "Color": "#FF0000", "SortOrder": 1}}},
        {"position": [0, 0, -1], "components": {"SpriteRenderer": {"Sprite": "sprites/tile", "Color": "#00FF00", "Size": 2}}},
        {"components": {"SpriteRenderer": {"Sprite": "sprites/tile", "Color": "#0000FF", "Size": 3}}}])");
    Draw();
    // Red wins by its order although it is the farthest. Green and blue share an order, so the
    // nearer green covers blue out to 1, and blue is left from there to 1.5.
    EXPECT_THAT(PixelOver({0.4f, 0, 0}), HasColor(kRed));
    EXPECT_THAT(PixelOver({0.9f, 0, 0}), HasColor(kGreen));
    EXPECT_THAT(PixelOver({1.4f, 0, 0}), HasColor(kBlue));
    EXPECT_EQ(Stats().DrawCalls, 1);

    const auto texture = std::make_shared<RenderTexture>(Int2(100));
    // From here no camera draws to the screen, and the sprites are seen only through the list.
    Camera::Main()->TargetTexture = texture;
    List.AddRect(Square(0, 200), {texture});
    Draw();
    EXPECT_THAT(PixelAt(Vec2(100)), HasColor(kRed));
    EXPECT_THAT(PixelAt(Vec2(300)), HasColor(kBlack));
}

}  // namespace
}  // namespace Testing
