/*
 * Ties a render texture to the time its object is on: made and handed to the camera and images on
 * enabling, taken back from them on disabling.
 */
#include "game/screens/showcase/render_texture_camera.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<RenderTextureCamera> kRenderTextureCamera;

}  // namespace

void RenderTextureCamera::Describe(Fields& fields) {
    fields("targetCamera", targetCamera)("targetImages", targetImages);
    fields("originalRTWidth", originalRTWidth)("originalRTHeight", originalRTHeight);
}

void RenderTextureCamera::OnEnable() {
    CleanUpRenderTexture();
    // The sizes are cut to whole pixels, so 1024.9 gives 1024.
    targetRenderTexture =
        std::make_shared<RenderTexture>(Int2(static_cast<int>(originalRTWidth), static_cast<int>(originalRTHeight)));
    // What the stage does not cover stays transparent, so the popup shows through.
    targetCamera->Clear = ClearMode::SolidColor;
    targetCamera->BackgroundColor = kClear;
    targetCamera->TargetTexture = targetRenderTexture;
    for (const Ref<UI::RawImage>& image : targetImages) {
        if (image) image->SetTexture(targetRenderTexture);
    }
}

void RenderTextureCamera::CleanUpRenderTexture() {
    if (!targetRenderTexture) return;
    // The camera and the images let go before this component does, as a reference left with them
    // could keep the texture in memory.
    if (targetCamera) targetCamera->TargetTexture = nullptr;
    for (const Ref<UI::RawImage>& image : targetImages) {
        if (image) image->SetTexture(nullptr);
    }
    targetRenderTexture.reset();
}

}  // namespace Tarnmoor
