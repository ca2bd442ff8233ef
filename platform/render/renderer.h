#pragma once

#include "platform/render/camera.h"

namespace Platform {

/// What a frame cost, over all cameras and passes.
struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the running engine's cameras and overlays. An engine in which none was started draws nothing.
class Renderer : public Referable {
public:
    /// Whether it draws in every frame, or only for `DrawFrame` and `Screenshot`.
    enum class Schedule { EveryFrame, OnRequest };

    /// Starts drawing with no display, at the device's screen size. It may be started at any time between frames.
    /// Throws when the machine has no OpenGL ES 3.
    static Renderer& StartOffscreen(Schedule schedule = Schedule::OnRequest);
    /// Starts drawing into the window whose context is current, which must outlive the engine.
    static Renderer& StartInWindow();
    /// Empty when none was started.
    static Ref<Renderer> Current();

    /// Use one of the start functions.
    Renderer(bool hasWindow, Schedule schedule);
    ~Renderer();

    /// Draws the scene as it stands: every running camera, then the overlays.
    void DrawFrame();
    /// Draws a frame and returns it.
    Image Screenshot();
    /// Draws one camera at once, even a disabled one.
    void Draw(const Camera& camera);
    /// What was last drawn into `texture`.
    Image Read(const RenderTexture& texture);
    /// Of the last frame that was drawn.
    FrameStats Stats() const { return stats; }

    void SetSchedule(Schedule value) { schedule = value; }

private:
    struct Parts;

    const RenderTexture& Screen();
    void DrawCameras();
    void DrawOverlays();

    std::unique_ptr<Parts> parts;
    bool hasWindow;
    Schedule schedule;
    FrameStats stats;
};

}  // namespace Platform
