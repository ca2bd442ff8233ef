/*
 * Keeps the enabled canvases in drawing order and updates their layout in the layout phase. Its
 * constructor also asks for the pointer router and the painter, since a canvas needs both.
 */
#include "platform/ui/canvas_stack.h"

#include "platform/scene/engine.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/pointer_router.h"

namespace Platform::UI {

CanvasStack& CanvasStack::Current() {
    return Engine::Local<CanvasStack>();
}

CanvasStack::CanvasStack() {
    Engine::Current().On(Phase::Layout).Subscribe(this, &CanvasStack::UpdateLayout);
    PointerRouter::Current();
    Painter::Current();
}

void CanvasStack::Remove(Canvas& canvas) {
    std::erase(canvases, Ref(canvas));
}

const std::vector<Ref<Canvas>>& CanvasStack::BottomToTop() {
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->SortOrder; };
    // `SortOrder` may change at any time, so the order is checked at each request. The sort must
    // be stable: `Add` appends, and equals have to stay in the order they were enabled.
    if (!std::ranges::is_sorted(canvases, {}, order)) std::ranges::stable_sort(canvases, {}, order);
    return canvases;
}

void CanvasStack::UpdateLayout() {
    // NOLINTNEXTLINE(modernize-loop-convert): a listener to a resize may switch canvases on and off.
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->GetRect().UpdateLayout();
}

}  // namespace Platform::UI
