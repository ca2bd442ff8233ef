#pragma once

#include "platform/ui/drawing/quad_mesh.h"
#include "platform/ui/layout.h"

namespace Platform::UI {

/// A component that changes the mesh of the graphic beside it, each time that is built.
/// It calls `Graphic::InvalidateMesh` when it would change it differently, as when it is enabled or disabled.
class IMeshEffect {
public:
    virtual void ModifyMesh(QuadMesh& mesh) = 0;

protected:
    ~IMeshEffect() = default;
};

/// Base of everything that is drawn on a canvas. An object has one at most.
class Graphic : public Element, public IContent {
public:
    bool BlocksTouches = true;  ///< A touch on its rectangle goes no further back.
    bool IsCutOut = false;      ///< It shows outside the `Mask` above it, instead of inside.

    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    float Alpha() const { return color.A; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    float PreferredWidth() override { return 0; }
    float PreferredHeight(float /*width*/) override { return 0; }

    /// Has the mesh built again when it is next drawn.
    void InvalidateMesh() { isMeshStale = true; }
    /// Its mesh, effects included, for `density` pixels to a unit.
    const QuadMesh& MeshFor(float density);

protected:
    /// Fills the empty `mesh`. It is called only for drawing, so nothing else may depend on it.
    virtual void BuildMesh(QuadMesh& mesh, const Rect& rect, float density) = 0;

    /// Sets a member that shows in the mesh. False when it had that value already.
    template <class T, class Value>
    bool Change(T& member, const Value& value) {
        if (member == value) return false;
        member = value;
        InvalidateMesh();
        return true;
    }
    /// Tells a size fitter beside it that it wants another size.
    void ContentResized();

private:
    Color color;
    QuadMesh builtMesh;
    Rect builtRect;
    float builtDensity = 0;
    bool isMeshStale = true;
};

}  // namespace Platform::UI
