/*
 * Draws the running cameras and then the overlays into a screen texture, which is copied to the
 * window if there is one. The start functions put a single `Renderer` into the engine's local
 * storage, and its constructor subscribes it to the draw phase. `DrawFrame` leads through
 * `DrawCameras` to `Draw` for each camera, then to `DrawOverlays`. World and overlay drawing share
 * the queue and the merged list in `Parts`, so each fills, flushes and paints them before the next
 * begins.
 */
#include "platform/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/list_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

struct RunningRenderer {
    std::optional<Renderer> renderer;
};

Renderer& Start(bool hasWindow, Renderer::Schedule schedule) {
    std::optional<Renderer>& renderer = Engine::Local<RunningRenderer>().renderer;
    // `emplace` would destroy the running renderer, to which callers may hold references.
    if (renderer) throw Error("A renderer is running already");
    return renderer.emplace(hasWindow, schedule);
}

}  // namespace

struct Renderer::Parts {
    explicit Parts(bool hasWindow) : offscreen(hasWindow ? nullptr : std::make_unique<Gl::OffscreenContext>()) {}

    // Members are built from top to bottom, so this context exists before the painters, and it
    // outlives them on destruction.
    std::unique_ptr<Gl::OffscreenContext> offscreen;
    Gl::Context context;
    Gl::MeshPainter meshPainter{context};
    Gl::ListPainter listPainter{context};
    MeshBatcher batcher;
    DrawQueue queue;
    DrawList mergedList;
    std::optional<RenderTexture> screen;
    std::vector<Ref<Camera>> cameras;
};

Renderer& Renderer::StartOffscreen(Schedule schedule) {
    return Start(false, schedule);
}

Renderer& Renderer::StartInWindow() {
    return Start(true, Schedule::EveryFrame);
}

Ref<Renderer> Renderer::Current() {
    std::optional<Renderer>& renderer = Engine::Local<RunningRenderer>().renderer;
    return renderer ? &*renderer : nullptr;
}

Renderer::Renderer(bool hasWindow, Schedule schedule)
    : parts(std::make_unique<Parts>(hasWindow)), hasWindow(hasWindow), schedule(schedule) {
    DrawEvents::Current().World.Subscribe(*this, &SpriteRenderer::HandInAll);
    DrawEvents::Current().World.Subscribe(*this, &ParticleRenderer::HandInAll);
    Engine::Current().On(Phase::Draw).Subscribe(*this, [this] {
        // `this->` picks the member over the constructor's parameter, so that `SetSchedule` takes
        // effect from the next frame.
        if (this->schedule == Schedule::EveryFrame) DrawFrame();
    });
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    parts->context.Stats = {};
    parts->batcher.BeginFrame();
    DrawCameras();
    DrawOverlays();
    if (hasWindow) Gl::RenderTarget::Of(parts->context, Screen()).CopyToWindow();
    // Copied at the end, so that a lone call of `Draw` does not disturb the figures of the last
    // whole frame.
    stats = parts->context.Stats;
}

Image Renderer::Screenshot() {
    DrawFrame();
    Image image = Read(Screen());
    // Blending may leave any alpha behind; the picture is to be opaque.
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

void Renderer::Draw(const Camera& camera) {
    const SceneView view(camera);
    parts->batcher.Plan(view);
    parts->meshPainter.Prepare(parts->batcher, view);

    Gl::RenderTarget& target =
        Gl::RenderTarget::Of(parts->context, camera.TargetTexture ? *camera.TargetTexture : Screen());
    target.BeginScene(camera.Clear, camera.BackgroundColor);
    parts->meshPainter.Paint(parts->batcher.ColorPass(), view);
    // The subscribers fill the queue for this camera, and the result is painted over the meshes
    // already in the target.
    DrawEvents::Current().World.Raise(camera, parts->queue);
    parts->queue.Flush(parts->mergedList, view.Forward);
    parts->listPainter.Paint(parts->mergedList, view.ViewProjection, Gl::ListPainter::Space::World);
    target.EndScene();
}

Image Renderer::Read(const RenderTexture& texture) {
    return Gl::RenderTarget::Of(parts->context, texture).Read();
}

const RenderTexture& Renderer::Screen() {
    // At least 1 a side, so that a screen of size zero still gives a texture.
    const Int2 size = glm::clamp(CurrentDevice().ScreenSize, 1, Image::kLargestSide);
    // A new size replaces the texture, and what was drawn in the old one is lost.
    if (!parts->screen || parts->screen->Size() != size) parts->screen.emplace(size);
    return *parts->screen;
}

void Renderer::DrawCameras() {
    // Textures first, since the screen may show them.
    const auto rank = [](const Ref<Camera>& camera) { return std::tuple(!camera->TargetTexture, camera->Depth); };
    std::vector<Ref<Camera>>& cameras = parts->cameras;
    cameras.clear();
    // Inserting behind equals keeps cameras of the same rank in roster order. `false` sorts before
    // `true`, so a texture camera of depth 5 comes before screen cameras of depths -1 and 0.
    for (Camera* camera : Roster<Camera>::Members())
        cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);

    const Ref<Camera> main = Camera::Main();
    // Unless the main camera fills its background with a colour, the screen is blackened first, or
    // the last frame could show through.
    if (!main || main->Clear != ClearMode::SolidColor) {
        Gl::RenderTarget& screen = Gl::RenderTarget::Of(parts->context, Screen());
        screen.BeginScene(ClearMode::SolidColor, kBlack);
        screen.EndScene();
    }
    for (const Ref<Camera>& camera : cameras) Draw(*camera);
}

void Renderer::DrawOverlays() {
    DrawEvents::Current().Overlay.Raise(parts->queue);
    parts->queue.Flush(parts->mergedList, Vec3(0));

    const Vec2 size = Screen().Size();
    // One unit is one pixel, counted from the bottom left corner.
    Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    projection[2][2] = 0;  // Nothing on the screen is too near or too far.
    Gl::RenderTarget::Of(parts->context, Screen()).BeginOverlay();
    parts->listPainter.Paint(parts->mergedList, projection, Gl::ListPainter::Space::Screen);
}

}  // namespace Platform
