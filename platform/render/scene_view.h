#pragma once

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace Platform {

/// The sun's view of what a camera sees.
struct ShadowView {
    static constexpr int kMapSide = 1024;  ///< Texels.

    Mat4 ViewProjection;
    float TexelSize;  ///< Metres.
};

/// What one camera's passes need to know about it and the light.
struct SceneView {
    explicit SceneView(const Camera& camera);

    Mat4 ViewProjection;
    Vec3 Forward;
    LayerMask Layers;
    Lighting Light;
    Vec3 SunDirection;  ///< The way it shines.
    std::optional<ShadowView> Shadow;
};

}  // namespace Platform
