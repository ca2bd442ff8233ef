#pragma once

#include <deque>

#include "platform/render/draw_queue.h"
#include "platform/ui/canvas.h"

namespace Platform::UI {

/// Turns the canvases into draw lists, in the frames that are drawn.
class Painter : public Referable {
public:
    static Painter& Current();

    Painter();

private:
    /// What the objects above hand down to one that is painted.
    struct Brush {
        DrawList* List;
        Mat4 FromWorld;  ///< To the list's space.
        float Density;   ///< Pixels to a unit of the list's space.
        float Scale;     ///< Units of the list's space to a unit of the canvas.
        bool IsOverlay;
        Color Tint = kWhite;
    };

    void PaintOverlay(DrawQueue& queue);
    void PaintWorld(const Camera& camera, DrawQueue& queue);
    static void PaintTree(RectTransform& rect, Brush brush);
    static void PaintChildren(RectTransform& rect, const Brush& brush);
    static void PaintGraphic(Graphic& graphic, const Brush& brush);

    std::deque<DrawList> overlayLists;
    std::deque<DrawList> worldLists;
};

}  // namespace Platform::UI
