#include "foundation/imaging/texture_extension.h"

#include "platform/render/renderer.h"

namespace Tallowick {

void TextureExtension::Capture(const Asset<RenderTexture>& texture, Ref<Camera> camera) {
    if (texture && camera) CaptureJob(*camera, texture);
}

void TextureExtension::Capture(const Asset<RenderTexture>& texture, Ref<Camera> camera, LayerMask cullingMask) {
    if (!texture || !camera) return;
    const LayerMask own = camera->CullingMask;
    if (own != cullingMask) camera->CullingMask = cullingMask;
    CaptureJob(*camera, texture);
    if (own != cullingMask) camera->CullingMask = own;
}

void TextureExtension::CaptureJob(Camera& camera, const Asset<RenderTexture>& texture) {
    const Asset<RenderTexture> own = camera.TargetTexture;
    if (own != texture) camera.TargetTexture = texture;
    // The renderer draws a disabled camera as readily as an enabled one; an engine that draws nothing draws nothing.
    if (const Ref<Renderer> renderer = Renderer::Current()) renderer->Draw(camera);
    if (own != texture) camera.TargetTexture = own;
}

void TextureExtension::Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst) {
    Picture(src, dst, 0, 0);
}

void TextureExtension::Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, int srcX, int srcY) {
    Picture(src, dst, srcX, srcY, 0, 0);
}

void TextureExtension::Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, int srcX, int srcY, int dstX,
                               int dstY) {
    if (!src) return;
    const Vec2 from(static_cast<float>(srcX), static_cast<float>(srcY));
    Picture(src, dst, Rect{from, Vec2(src->Size())}, dstX, dstY);
}

void TextureExtension::Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, const Rect& srcRect) {
    Picture(src, dst, srcRect, 0, 0);
}

void TextureExtension::Picture(const Asset<RenderTexture>& src, const Asset<Texture>& dst, const Rect& srcRect,
                               int dstX, int dstY) {
    if (src && dst && !dst->Pixels().IsEmpty()) PictureJob(*src, *dst, srcRect, dstX, dstY);
}

void TextureExtension::PictureJob(const RenderTexture& src, Texture& dst, const Rect& srcRect, int dstX, int dstY) {
    Int2 corner(static_cast<int>(srcRect.Min.x), static_cast<int>(srcRect.Min.y));
    const Int2 size(srcRect.Size());
    // Flipped within the source, whose rows are the ones counted.
    if (IsCoordLB) corner.y = src.Size().y - static_cast<int>(srcRect.Min.y + srcRect.Size().y);

    // A render texture that was never drawn into is transparent.
    const Ref<Renderer> renderer = Renderer::Current();
    const Image drawn = renderer ? renderer->Read(src) : Image(src.Size());
    // Only what the source covers is copied; the rest of the rectangle leaves `dst` as it was.
    const Int2 from = glm::max(corner, 0);
    const Int2 to = glm::min(corner + size, src.Size());
    if (glm::any(glm::lessThanEqual(to, from))) return;
    Image covered(to - from);
    covered.Paste(drawn, -from);
    dst.Paste(covered, Int2(dstX, dstY) + from - corner);
}

}  // namespace Tallowick
