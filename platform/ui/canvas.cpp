/*
 * Keeps enabled canvases in the `CanvasStack` and works out how an overlay fits the screen. The
 * scale comes from the scaler beside the root canvas, and `CoverScreen` uses it for both the
 * transform and the size of the rectangle.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/shorthands.h"
#include "platform/ui/canvas_stack.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Canvas> kCanvas;
const RegisterComponent<CanvasScaler> kCanvasScaler;

Vec2 ScreenSize() {
    // At least one pixel each way, so that the scale never becomes zero and can be divided by.
    return glm::max(Vec2(CurrentDevice().ScreenSize), Vec2(1));
}

}  // namespace

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / ReferenceSize;
    // Blends the ratios by powers. On 1080 x 2400 with the default reference they are 1 and 1.25:
    // a `Match` of 0.5 gives about 1.118, none gives 1.
    return Match ? ratio.x * std::pow(ratio.y / ratio.x, Clamp01(*Match)) : std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    GetRect();
    CanvasStack::Current().Add(*this);
}

void Canvas::OnDisable() {
    CanvasStack::Current().Remove(*this);
}

Canvas& Canvas::Root() {
    const Ref<RectTransform> above = GetRect().Parent();
    const Ref<Canvas> outer = above ? above->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() {
    if (!IsRoot()) return Root().ScaleFactor();
    if (!scaler) scaler = GetComponent<CanvasScaler>();
    return Mode == CanvasMode::Overlay && IfEnabled(scaler) ? scaler->ScaleFor(ScreenSize()) : 1;
}

Rect Canvas::CoverScreen() {
    const float scale = ScaleFactor();
    const Ref<SceneObject> holder = Object().Parent();
    Transform& own = GetTransform();
    own.SetPositionAndRotation(Vec3(ScreenSize() / 2.f, 0), Quat());
    // Divides out the holder's scale, so that the world scale is `scale` whatever the canvas hangs
    // under.
    own.SetLocalScale(scale / (holder ? holder->GetTransform().WorldScale() : Vec3(1)));
    return Rect::Around(Vec2(0), ScreenSize() / scale);
}

}  // namespace Platform::UI
