/*
 * Keeps the built mesh of a drawable until its rectangle, the density or a visible member changes;
 * only then does the subclass build it and the running effects alter it.
 */
#include "platform/ui/graphic.h"

namespace Platform::UI {

void Graphic::Describe(Fields& fields) {
    fields("Color", color)("BlocksTouches", BlocksTouches)("IsCutOut", IsCutOut);
}

const QuadMesh& Graphic::MeshFor(float density) {
    const Rect rect = GetRect().LocalRect();
    if (!isMeshStale && rect == builtRect && density == builtDensity) return builtMesh;
    // Lowered before the build, so that a change made during it still causes another one.
    isMeshStale = false;
    builtRect = rect;
    builtDensity = density;

    builtMesh.Clear();
    Guarded([&] { BuildMesh(builtMesh, rect, density); });
    for (const auto& component : Object().Components()) {
        auto* effect = dynamic_cast<IMeshEffect*>(component.get());
        if (effect && component->IsRunning()) Guarded([&] { effect->ModifyMesh(builtMesh); });
    }
    return builtMesh;
}

void Graphic::ContentResized() {
    if (GetRect().Beside().Fitter) GetRect().InvalidateLayout();
}

}  // namespace Platform::UI
