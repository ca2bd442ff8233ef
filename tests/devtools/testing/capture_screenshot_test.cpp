#include "devtools/testing/capture_screenshot.h"

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

/// A coffee cup before the main camera, captured into a working folder of the test's own.
class CaptureScreenshotTest : public EngineTest {
protected:
    CaptureScreenshotTest() {
        Renderer::StartOffscreen();
        OpenScene(R"([
          {"name": "Camera", "position": [0, 0.2, -1.2], "components": {"Camera": {"BackgroundColor": "#8ECAE600"}}},
          {"name": "Cup", "template": "models/food/hot_coffee_0"}])");
    }

    static std::vector<Path> Captures() {
        std::vector<Path> files;
        if (std::filesystem::exists("Screenshots")) {
            for (const auto& file : std::filesystem::directory_iterator("Screenshots")) files.push_back(file.path());
        }
        std::ranges::sort(files);
        return files;
    }
    static Image Read(const Path& file) { return Image::FromPng(Files::Read(file).value()); }

    /// Captures go under the working folder, so the test works in one of its own.
    struct InFolder {
        Path previous = std::filesystem::current_path();
        explicit InFolder(const Path& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(previous); }
    };
    TempFolder work;
    InFolder inWork{work.Path()};
};

TEST_F(CaptureScreenshotTest, CapturesAtTheStartAndAtEachSpaceWithASeeThroughBackground) {
    Spawn<CaptureScreenshot>();
    Step();
    ASSERT_EQ(Captures().size(), 1);
    EXPECT_THAT(
        Captures()[0].filename().string(),
        testing::MatchesRegex(R"(capture_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{3}\.png)"));
    const Image picture = Read(Captures()[0]);
    EXPECT_EQ(picture.Size(), CurrentDevice().ScreenSize);
    EXPECT_EQ(picture.At(2, 2).a, 0);
    EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2).a, 255);
    EXPECT_FALSE(Get<Camera>("Camera").TargetTexture);

    RunFor(1);
    CurrentInput().PressKey(Key::Space);
    Step();
    CurrentInput().ReleaseKey(Key::Space);
    Step();
    EXPECT_EQ(Captures().size(), 2);
}

TEST_F(CaptureScreenshotTest, AnOpaqueBackgroundStaysOpaqueAndASecondCaptureOfTheSameNameReplacesTheFirst) {
    Camera& camera = Get<Camera>("Camera");
    camera.BackgroundColor = camera.BackgroundColor.WithAlpha(1);
    camera.Clear = ClearMode::DepthOnly;
    std::filesystem::create_directories("Screenshots");
    CaptureScreenshot::TakeTransparentScreenshot(camera, 64, 32, "Screenshots/same.png");
    CaptureScreenshot::TakeTransparentScreenshot(camera, 32, 16, "Screenshots/same.png");
    ASSERT_EQ(Captures().size(), 1);
    const Image picture = Read(Captures()[0]);
    EXPECT_EQ(picture.Size(), Int2(32, 16));
    EXPECT_EQ(picture.At(1, 1).a, 255);
    EXPECT_EQ(camera.Clear, ClearMode::DepthOnly);
}

}  // namespace
}  // namespace Testing
