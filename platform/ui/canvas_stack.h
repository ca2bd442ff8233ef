#pragma once

#include "platform/ui/canvas.h"

namespace Platform::UI {

/// The enabled canvases. It lays them out each frame, and sets the pointer routing and the drawing going.
class CanvasStack : public Referable {
public:
    static CanvasStack& Current();

    CanvasStack();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas);
    const std::vector<Ref<Canvas>>& BottomToTop();

private:
    void UpdateLayout();

    std::vector<Ref<Canvas>> canvases;
};

}  // namespace Platform::UI
