/*
 * Checks saving a camera's view as PNG, capturing it into a render texture and copying rectangles
 * of it into ordinary textures. The fixture draws a fixed two-coloured scene offscreen, so single
 * pixels tell which part of the view arrived where. Pixel rows count from the bottom, whereas the
 * source rectangles given to the copying count from the top. Borrowed cameras must get their
 * target, mask and enabled state back, and refusals are read from the error log.
 */
#include "foundation/imaging/screen_shot_util.h"
#include "foundation/imaging/texture_extension.h"
#include "foundation/imaging/texture_scale_util.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre;

// Coral and mint repeat the background and block colours of the scene below and must change with
// them. Sky is in neither, so it marks pixels that nothing has overwritten.
constexpr Color kCoral = Color::Hex(0xF2765E);
constexpr Color kMint = Color::Hex(0x7FD6B8);
constexpr Color kSky = Color::Hex(0x8ECAE6);

/// A coral view, 8 metres high, whose top half a mint block covers.
class ScreenShotTest : public DrawnTest {
protected:
    // An orthographic size of 4 shows heights -4 to 4, and the block, 4 high and centred at 2,
    // covers 0 to 4. It is 20 wide, so it fills the square views from side to side. The fixed
    // processor count keeps the scaling independent of the machine.
    ScreenShotTest() {
        WriteContent("sprites/block.svg", R"(<svg width="8" height="8"><path d="M0 0H8V8H0z" fill="#fff"/></svg>)");
        OpenScene(R"([
            {"name": "Camera", "position": [0, 0, -10],
             "components": {"Camera": {"IsOrthographic": true, "OrthographicSize": 4, "BackgroundColor": "#F2765E"}}},
            {"name": "Block", "position": [0, 2, 0], "layer": 3,
             "components": {"SpriteRenderer": {"Sprite": "sprites/block", "Color": "#7FD6B8", "Size": [20, 4]}}}])");
        Renderer::StartOffscreen();
        TextureScaleUtil::OverrideProcessorCount(4);
    }

    static Ref<Camera> View() { return Get<Camera>("Camera"); }
    // Empties the list as it returns it, so each check sees just the messages since the previous
    // one.
    std::vector<std::string> TakeInfo() { return std::exchange(Info, {}); }
    static Image ReadPng(const Path& file) { return Image::FromPng(Files::Read(file).value_or("")); }

    std::vector<std::string> Info;
    // Declared after the list it fills: members are destroyed in reverse order, so the listener
    // goes first and cannot write to a vector that is gone.
    LogListener listener{[this](const LogEntry& entry) {
        if (entry.Type == LogType::Info) Info.push_back(entry.Message);
    }};
};

TEST_F(ScreenShotTest, SaveSceneDrawsASquareAndWritesItAsPng) {
    const Path folder = Data / "shots";
    // The folder is given with a closing slash here and without one below; the logged path has a
    // single slash both times. The name has no extension, so ".png" is added.
    ScreenShotUtil::SaveScene(folder.string() + "/", "shot", View(), 64);
    const Image shot = ReadPng(folder / "shot.png");
    ASSERT_EQ(shot.Size(), Int2(64));
    // Row 50 of 64 lies in the upper half, where the block is, and row 10 below it.
    EXPECT_THAT(shot.At(32, 50), HasColor(kMint));
    EXPECT_THAT(shot.At(32, 10), HasColor(kCoral));
    // Under 1024 pixels the picture is smoothed onto its own size.
    const std::string saved = "<color=#00ff55>화면 저장을 완료했습니다.</color>\n";
    EXPECT_THAT(TakeInfo(),
                ElementsAre("Scaleing Process Begin.", "Scaleing Process End.", saved + folder.string() + "/shot.png"));
    EXPECT_FALSE(View()->TargetTexture);

    // At 1024 the smoothing step is skipped, so its two messages are absent. A name that already
    // contains ".png" is kept as it is, even with something after it.
    ScreenShotUtil::SaveScene(folder.string(), "a.png.bak", View(), 1024);
    const Image large = ReadPng(folder / "a.png.bak");
    EXPECT_EQ(large.Size(), Int2(1024));
    EXPECT_THAT(large.At(512, 800), HasColor(kMint));
    EXPECT_THAT(TakeInfo(), ElementsAre(saved + folder.string() + "/a.png.bak"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png.bak.png"));
}

TEST_F(ScreenShotTest, ACameraWithATargetOfItsOwnIsReadAsItLastDrewAndKeepsIt) {
    const auto own = std::make_shared<RenderTexture>(Int2(32));
    View()->TargetTexture = own;
    // Drawn before the background changes. Saving must read this finished picture: drawing again
    // would turn the lower half sky.
    Renderer::Current()->Draw(*View());
    View()->BackgroundColor = kSky;  // Not drawn: the picture must not show it.

    ScreenShotUtil::SaveScene(Data.Path().string(), "own.png", View(), 32);
    const Image shot = ReadPng(Data / "own.png");
    EXPECT_THAT(shot.At(16, 4), HasColor(kCoral));
    EXPECT_EQ(View()->TargetTexture, own);
}

TEST_F(ScreenShotTest, SaveSceneRefusesWhatIsMissing) {
    struct Case {
        std::string folder, fileName;
        bool hasCamera;
        std::string error;
    };
    const std::string folder = (Data / "made").string();
    // Each row lacks one thing. The checks run in the order folder, name, camera, and each refusal
    // logs one error.
    for (const Case& bad : {Case{"", "shot", true, "[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다."},
                            Case{folder, "", true, "[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다."},
                            Case{folder, "shot", false, "[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다."}}) {
        ScreenShotUtil::SaveScene(bad.folder, bad.fileName, bad.hasCamera ? View() : nullptr, 16);
        EXPECT_THAT(Errors.Take(), ElementsAre(bad.error));
    }
    // The folder is made before the name is checked, and no file is left in it.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ScreenShotTest, CaptureDrawsOnceAndGivesTheCameraBackWhatItHad) {
    const auto texture = std::make_shared<RenderTexture>(Int2(8));
    // A switched-off camera can still be captured, and capturing must not leave it switched on.
    View()->SetEnabled(false);
    TextureExtension::Capture(texture, View());
    EXPECT_THAT(Renderer::Current()->Read(*texture).At(4, 6), HasColor(kMint));
    EXPECT_FALSE(View()->TargetTexture);
    EXPECT_FALSE(View()->IsEnabled());

    // Seeing only the layer without the block, for this once.
    TextureExtension::Capture(texture, View(), LayerMask{1});
    EXPECT_THAT(Renderer::Current()->Read(*texture).At(4, 6), HasColor(kCoral));
    EXPECT_EQ(View()->CullingMask, kAllLayers);

    // A missing texture or camera is passed over without a crash.
    TextureExtension::Capture(nullptr, View());
    TextureExtension::Capture(texture, nullptr);
}

TEST_F(ScreenShotTest, PictureCopiesRectanglesCountedFromTheTop) {
    const auto drawn = std::make_shared<RenderTexture>(Int2(8));
    TextureExtension::Capture(drawn, View());
    // Makes a new sky-coloured texture for each copy, so traces of an earlier one cannot pass for
    // a result.
    const auto blank = [] { return std::make_shared<Texture>(Image(Int2(8), ToPixel(kSky))); };

    const Asset<Texture> whole = blank();
    TextureExtension::Picture(drawn, whole);
    EXPECT_THAT(whole->Pixels().At(3, 6), HasColor(kMint));
    EXPECT_THAT(whole->Pixels().At(3, 1), HasColor(kCoral));

    // The top half of the source, which is the block, lands at the bottom of the destination.
    const Asset<Texture> top = blank();
    // The rectangle is given by its corners: rows 0 to 4 from the top. They land from row 0 of the
    // destination, which is its bottom.
    TextureExtension::Picture(drawn, top, Rect{Vec2(0), Vec2(8, 4)});
    EXPECT_THAT(top->Pixels().At(3, 1), HasColor(kMint));
    EXPECT_THAT(top->Pixels().At(3, 6), HasColor(kSky));

    // From four rows down and two across to the far corner, placed one pixel in.
    const Asset<Texture> corner = blank();
    // What is left of the source is 8 - 2 = 6 wide and 8 - 4 = 4 high. Placed at (1, 1) it covers
    // columns 1 to 6 and rows 1 to 4, so (6, 4) is its last pixel, and (7, 4) and (3, 5) stay
    // untouched.
    TextureExtension::Picture(drawn, corner, 2, 4, 1, 1);
    EXPECT_THAT(corner->Pixels().At(0, 0), HasColor(kSky));
    EXPECT_THAT(corner->Pixels().At(6, 4), HasColor(kCoral));
    EXPECT_THAT(corner->Pixels().At(7, 4), HasColor(kSky));
    EXPECT_THAT(corner->Pixels().At(3, 5), HasColor(kSky));

    // A smaller destination takes a part of a larger source.
    const Asset<Texture> small = std::make_shared<Texture>(Image(Int2(2), ToPixel(kSky)));
    // The corners (3, 1) and (5, 3) span 2 x 2 pixels, the destination's exact size, taken from
    // the block's rows near the top.
    TextureExtension::Picture(drawn, small, Rect{Vec2(3, 1), Vec2(5, 3)});
    EXPECT_THAT(small->Pixels().Pixels(), testing::Each(HasColor(kMint)));

    // Nothing is copied into what keeps no pixels, or from or to nothing.
    const auto unreadable = std::make_shared<RenderTexture>(Int2(8));
    TextureExtension::Picture(drawn, unreadable);
    EXPECT_THAT(Renderer::Current()->Read(*unreadable).At(3, 6), HasColor(kClear));
    TextureExtension::Picture(nullptr, whole);
    TextureExtension::Picture(drawn, nullptr);
}

using UndrawnScreenShotTest = EngineTest;

// The plain engine fixture starts no renderer, so even a valid folder, name and camera end in one
// error and no file.
TEST_F(UndrawnScreenShotTest, IsRefused) {
    OpenScene(R"([{"name": "Camera", "components": {"Camera": {}}}])");
    ScreenShotUtil::SaveScene(Data.Path().string(), "shot", Get<Camera>("Camera"), 32);
    EXPECT_THAT(Errors.Take(),
                ElementsAre("[ScreenShotUtil.SaveScene] 그릴 렌더러가 없어 화면을 저장하지 못했습니다."));
    EXPECT_FALSE(std::filesystem::exists(Data / "shot.png"));
}

}  // namespace
}  // namespace Testing
