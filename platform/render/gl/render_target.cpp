/*
 * Draws a scene into multisampled renderbuffers and resolves it into a single-sampled texture,
 * which overlays, the window and reading back all use. A frame runs from BeginScene through
 * EndScene to BeginOverlay; an overlay drawn before EndScene would be overwritten by the resolve.
 * Colours are premultiplied by alpha in both framebuffers, and only Read turns them back to
 * straight alpha.
 */
#include "platform/render/gl/render_target.h"

namespace Platform::Gl {
namespace {

constexpr int kSamples = 4;

// Works on the framebuffer that is bound at the time. With 0 samples the storage is
// single-sampled, as the overlay's stencil must be to match the texture beside it.
void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 would
// divide by zero, and the limit of 255 catches a channel that is greater than its alpha.
Pixel WithStraightAlpha(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    return {glm::min((glm::ivec3(pixel) * 255 + pixel.a / 2) / int{pixel.a}, 255), pixel.a};
}

}  // namespace

RenderTarget::RenderTarget(const Context& context, const RenderTexture& owner)
    : size(owner.Size()),
      scene(context),
      resolved(context),
      sceneColor(context),
      sceneDepth(context),
      overlayStencil(context),
      color(context) {
    // A texture that no camera has drawn into is first met in the middle of a pass, which must go on undisturbed.
    GLint interrupted = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &interrupted);
    constexpr Vec4 kTransparent(0);
    // Clears obey the colour mask, and the interrupted pass may have switched channels off.
    glColorMask(true, true, true, true);

    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    Attach(GL_COLOR_ATTACHMENT0, sceneColor, GL_RGBA8, size, kSamples);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, sceneDepth, GL_DEPTH24_STENCIL8, size, kSamples);
    glClearBufferfv(GL_COLOR, 0, &kTransparent.x);

    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    Attach(GL_STENCIL_ATTACHMENT, overlayStencil, GL_STENCIL_INDEX8, size, 0);
    glClearBufferfv(GL_COLOR, 0, &kTransparent.x);
    glBindFramebuffer(GL_FRAMEBUFFER, interrupted);
}

// The stencil is cleared in every mode, while the mode decides whether earlier depth and colour
// survive.
void RenderTarget::BeginScene(ClearMode clear, Color background) const {
    GLbitfield buffers = GL_STENCIL_BUFFER_BIT;
    if (clear != ClearMode::Nothing) buffers |= GL_DEPTH_BUFFER_BIT;
    if (clear == ClearMode::SolidColor) buffers |= GL_COLOR_BUFFER_BIT;
    Begin(scene, buffers, background);
}

void RenderTarget::EndScene() const {
    Blit(scene, resolved);
}

// Colour is not among the cleared buffers, so the resolved scene stays beneath the overlay and the
// background passed here has no effect.
void RenderTarget::BeginOverlay() const {
    Begin(resolved, GL_STENCIL_BUFFER_BIT, kClear);
}

void RenderTarget::CopyToWindow() const {
    Blit(resolved, 0);
}

Image RenderTarget::Read() const {
    Image image(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) pixel = WithStraightAlpha(pixel);
    return image;
}

void RenderTarget::Begin(GLuint framebuffer, GLbitfield buffersToClear, Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(true);
    glClearColor(background.R * background.A, background.G * background.A, background.B * background.A, background.A);
    glClear(buffersToClear);
}

// Copying from the multisampled buffer averages its samples. Framebuffer 0 is the window's. Both
// bindings are left changed, so whoever draws next has to bind a framebuffer first.
void RenderTarget::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Platform::Gl
