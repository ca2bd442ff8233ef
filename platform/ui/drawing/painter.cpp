/*
 * Draws the canvases from bottom to top, each into a draw list of its own that goes to the queue
 * with its sort order. `PaintTree` walks down the rectangles with a brush that gathers fade,
 * dimming and scaling on the way. The brush is passed by value, so what one branch changes never
 * reaches its siblings. `PaintGraphic` picks the density at which a graphic makes its mesh.
 */
#include "platform/ui/drawing/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace Platform::UI {
namespace {

/// A graphic may grow this much, as a pulsing button does, before its text is rasterised anew.
constexpr float kToleratedGrowth = 1.25f;

/// The next power of the square root of two, so that a changing size asks for only a few rasterisations.
float StepUp(float value) {
    // 1.3 becomes about 1.414, and 1.5 becomes 2.
    return std::exp2(std::ceil(std::log2(value) * 2) / 2);
}

// Reuses the lists of earlier frames. `index` may be at most one past the last; a deque grows
// without moving the lists already handed out.
DrawList& FreshList(std::deque<DrawList>& lists, std::size_t index) {
    if (index == lists.size()) lists.emplace_back();
    lists[index].Clear();
    return lists[index];
}

Mat4 ScalingAbout(const Vec3& point, float scale) {
    return glm::translate(glm::scale(glm::translate(Mat4(1), point), Vec3(scale)), -point);
}

Rect BoundsIn(const Mat4& fromWorld, RectTransform& rect, const Rect& local) {
    const Bounds bounds = Transformed({{local.Min, 0}, {local.Max, 0}}, fromWorld * rect.GetTransform().Matrix());
    return {bounds.Min, bounds.Max};
}

/// Pixels that a unit of `canvas` spans in the view of `camera`; 0 when it cannot be seen.
float DensityOf(const Canvas& canvas, const Camera& camera) {
    const Vec3 scale = canvas.GetTransform().WorldScale();
    const Vec3 here = camera.WorldToScreenPoint(canvas.Position());
    const Vec3 beside = camera.WorldToScreenPoint(canvas.Position() + camera.GetTransform().Right());
    // The two points lie one world unit apart across the view. If that spans 100 pixels and the
    // canvas has a scale of 0.01, a unit of the canvas spans 1 pixel. A flat scale gives 0, which
    // also keeps `PaintWorld` from inverting a matrix that has no inverse.
    return here.z > 0 && scale.x * scale.y * scale.z != 0 ? (beside.x - here.x) * std::abs(scale.x) : 0;
}

}  // namespace

Painter& Painter::Current() {
    return Engine::Local<Painter>();
}

Painter::Painter() {
    DrawEvents::Current().Overlay.Subscribe(this, &Painter::PaintOverlay);
    DrawEvents::Current().World.Subscribe(this, &Painter::PaintWorld);
}

void Painter::PaintOverlay(DrawQueue& queue) {
    std::size_t used = 0;
    for (const Ref<Canvas>& canvas : CanvasStack::Current().BottomToTop()) {
        if (!canvas->IsOverlay()) continue;
        DrawList& list = FreshList(overlayLists, used++);
        // Done again after the layout phase, so that changes made since then are in the picture.
        canvas->GetRect().UpdateLayout();
        PaintTree(canvas->GetRect(), {&list, glm::scale(Mat4(1), Vec3(1, 1, 0)), 1, canvas->ScaleFactor(), true});
        queue.Add(list, canvas->SortOrder);
    }
}

void Painter::PaintWorld(const Camera& camera, DrawQueue& queue) {
    std::size_t used = 0;
    for (const Ref<Canvas>& canvas : CanvasStack::Current().BottomToTop()) {
        if (canvas->IsOverlay() || !camera.Sees(canvas->Object().Layer)) continue;
        const float density = DensityOf(*canvas, camera);
        if (density <= 0) continue;
        DrawList& list = FreshList(worldLists, used++);
        canvas->GetRect().UpdateLayout();
        const Mat4 matrix = canvas->GetTransform().Matrix();
        // The list is in the canvas's own units, hence the inverse; the matrix given to the queue
        // puts it back into the world.
        PaintTree(canvas->GetRect(), {&list, glm::inverse(matrix), StepUp(density), 1, false});
        queue.Add(list, canvas->SortOrder, matrix);
    }
}

void Painter::PaintTree(RectTransform& rect, Brush brush) {
    const RectTransform::Companions& beside = rect.Beside();
    if (const CanvasGroup* group = IfEnabled(beside.Group)) brush.Tint.A *= Clamp01(group->Alpha);
    if (brush.Tint.A <= 0) return;
    if (const Control* control = IfEnabled(beside.Control)) {
        const Control::Look look = control->CurrentLook();
        // Brightness scales the whole colour, so the alpha is put back: a dimmed control must not
        // turn transparent.
        brush.Tint = (brush.Tint * look.Brightness).WithAlpha(brush.Tint.A);
        if (look.Scale != 1) {
            const Vec3 middle = rect.GetTransform().TransformPoint({rect.LocalRect().Center(), 0});
            brush.FromWorld *= ScalingAbout(middle, look.Scale);
        }
    }

    Graphic* graphic = IfEnabled(beside.Graphic);
    // A mask takes its shape from the graphic beside it, so without an enabled one it cuts
    // nothing.
    const Mask* mask = graphic ? IfEnabled(beside.Mask) : nullptr;
    if (graphic && (!mask || mask->ShowGraphic)) PaintGraphic(*graphic, brush);
    if (!mask) return PaintChildren(rect, brush);

    Brush opaque = brush;
    // The shape is painted untinted, so that fading or dimming does not alter the mask itself; the
    // children still carry the brush's own tint.
    opaque.Tint = kWhite;
    brush.List->BeginMaskShape();
    PaintGraphic(*graphic, opaque);
    brush.List->EndMaskShape();
    PaintChildren(rect, brush);
    brush.List->PopMask();
}

void Painter::PaintChildren(RectTransform& rect, const Brush& brush) {
    const RectMask* clip = IfEnabled(rect.Beside().RectMask);
    const bool clips = clip != nullptr;
    // The clip is the upright box around the opening, even when the rectangle is turned.
    if (clips) brush.List->PushClip(BoundsIn(brush.FromWorld, rect, clip->Opening(rect.LocalRect())));
    for (const Ref<RectTransform>& child : rect.Children()) {
        // A nested canvas is in the stack itself and would be drawn twice. A disabled one is
        // skipped here too, with all below it.
        if (!child->Beside().Canvas) PaintTree(*child, brush);
    }
    if (clips) brush.List->PopClip();
}

void Painter::PaintGraphic(Graphic& graphic, const Brush& brush) {
    const Mat4 matrix = brush.FromWorld * graphic.GetTransform().Matrix();
    const float growth = glm::length(Vec3(matrix[0])) / brush.Scale;
    if (growth <= 0) return;
    // With a brush scale of 2 and a density of 1, a graphic pulsing to 1.2 keeps density 2, while
    // one grown to 1.5 is made anew at 4.
    const float density = brush.Density * brush.Scale * (growth > kToleratedGrowth ? StepUp(growth) : 1);
    const QuadMesh& mesh = graphic.MeshFor(density);
    // Holds only where a mesh pixel meets a screen pixel, to within a thousandth; a turned or
    // pulsing graphic does not qualify.
    const bool isPixelForPixel = brush.IsOverlay && std::abs(matrix[0].x / density - 1) < 1e-3f;

    if (graphic.IsCutOut) brush.List->SetMaskInverted(true);
    mesh.AddTo(*brush.List, matrix, brush.Tint, isPixelForPixel);
    if (graphic.IsCutOut) brush.List->SetMaskInverted(false);
}

}  // namespace Platform::UI
