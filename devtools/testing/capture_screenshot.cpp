/*
 * Redirects the main camera to a texture of the screen's size for one draw, then saves that
 * texture as a PNG. Starting and pressing Space share one capture step, which chooses the file
 * name and camera. The drawing step takes both as arguments.
 */
#include "devtools/testing/capture_screenshot.h"

#include "platform/base/date_format.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

using namespace Platform;

namespace {

const RegisterComponent<CaptureScreenshot> kCaptureScreenshot;

}  // namespace

void CaptureScreenshot::OnUpdate() {
    if (CurrentInput().WentDown(Key::Space)) Capture();
}

void CaptureScreenshot::Capture() {
    // Milliseconds in the name keep captures within the same second apart.
    const Path savePath =
        Path("Screenshots") / fmt::format("capture_{}.png", FormatDate(Time::LocalNow(), "yyyy-MM-dd_HH-mm-ss-fff"));
    std::filesystem::create_directories("Screenshots");
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("There is no main camera to capture");
    TakeTransparentScreenshot(*camera, CurrentDevice().ScreenSize.x, CurrentDevice().ScreenSize.y, savePath);
}

void CaptureScreenshot::TakeTransparentScreenshot(Camera& camera, int width, int height, const Path& savePath) {
    const Ref<Renderer> renderer = Renderer::Current();
    if (!renderer) throw Error("There is no renderer to capture {} with", savePath.string());
    // The camera gets its own target and clearing back, whatever happens.
    struct Restore {
        Camera& camera;
        // Saved when the guard is built, so it must be declared before the camera is changed.
        Asset<RenderTexture> target = camera.TargetTexture;
        ClearMode clear = camera.Clear;
        ~Restore() {
            camera.TargetTexture = target;
            camera.Clear = clear;
        }
    } restore{camera};
    camera.TargetTexture = std::make_shared<RenderTexture>(Int2(width, height));
    camera.Clear = ClearMode::SolidColor;
    renderer->Draw(camera);
    // Must come before the guard restores the old target.
    renderer->Read(*camera.TargetTexture).SavePng(savePath);
}
