#pragma once

#include "platform/render/gl/context.h"

namespace Platform::Gl {

/// The buffers behind a render texture. The scene is drawn multisampled and then resolved into the texture; overlays
/// have smooth edges of their own, and go straight into it.
class RenderTarget {
public:
    static RenderTarget& Of(const Context& context, const RenderTexture& texture) {
        return texture.Gpu.In<RenderTarget>(context.Lifetime(), context, texture);
    }

    RenderTarget(const Context& context, const RenderTexture& owner);

    void BeginScene(ClearMode clear, Color background) const;
    void EndScene() const;
    void BeginOverlay() const;
    void CopyToWindow() const;
    Image Read() const;

    GLuint ColorTexture() const { return color; }

private:
    void Begin(GLuint framebuffer, GLbitfield buffersToClear, Color background) const;
    void Blit(GLuint from, GLuint to) const;

    Int2 size;
    Framebuffer scene, resolved;
    Renderbuffer sceneColor, sceneDepth, overlayStencil;
    TextureObject color;
};

}  // namespace Platform::Gl
