#pragma once

#include "game/core/common.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// Gives a camera a texture of its own to draw into while its object is on, and shows that texture in images.
/// The texture is let go as soon as the object is switched off.
class RenderTextureCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { CleanUpRenderTexture(); }

    const Asset<RenderTexture>& TargetRenderTexture() const { return targetRenderTexture; }

private:
    void CleanUpRenderTexture();

    Ref<Camera> targetCamera;
    Asset<RenderTexture> targetRenderTexture;  ///< While it is held.
    std::vector<Ref<UI::RawImage>> targetImages;
    float originalRTWidth = 1024, originalRTHeight = 1024;  ///< Pixels.
};

}  // namespace Tarnmoor
