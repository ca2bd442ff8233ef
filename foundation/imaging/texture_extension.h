#pragma once

#include "foundation/common.h"
#include "platform/render/camera.h"

namespace Tallowick {

/// Draws cameras into render textures, and copies parts of render textures into textures that keep their pixels.
class TextureExtension {
public:
    /// Whether the graphics interface counts pixel rows from the bottom. Ours, OpenGL ES 3, does; the rectangles that
    /// callers give count from the top, as on the interfaces that do not.
    static constexpr bool IsCoordLB = true;

    /// Draws `camera` once into `texture`, when there are both and something to draw with.
    static void Capture(const Asset<RenderTexture>& texture, Ref<Camera> camera);
    /// The same, seeing only the layers of `cullingMask` for this once.
    static void Capture(const Asset<RenderTexture>& texture, Ref<Camera> camera, LayerMask cullingMask);
    /// Draws `camera` once into `texture`, even a disabled camera, and gives it back its own target.
    static void CaptureJob(Camera& camera, const Asset<RenderTexture>& texture);

    // Each copies from `src` into `dst`, and does nothing when either is missing or `dst` keeps no pixels.
    /// The whole source, to the corner of `dst`.
    static void Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst);
    /// From (srcX, srcY) to the far corner of the source.
    static void Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, int srcX, int srcY);
    static void Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, int srcX, int srcY, int dstX,
                        int dstY);
    static void Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, const Rect& srcRect);
    static void Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, const Rect& srcRect, int dstX,
                        int dstY);
    /// The copy itself: `srcRect`, whose y counts from the top of the source, goes to (dstX, dstY) of `dst`.
    /// What lies outside the source is left out.
    static void PictureJob(const RenderTexture& src, Texture& dst, const Rect& srcRect, int dstX, int dstY);
};

}  // namespace Tallowick
