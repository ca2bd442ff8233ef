#pragma once

#include "platform/navigation/bake.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace Platform {

/// Bakes a map's navigation mesh from the solid scenery in and below its object, active or not.
/// It does so once, when it is created or first asked, so nothing that moves or appears later changes the mesh.
class NavMeshSurface : public Component {
public:
    BakeSettings Settings;  ///< Authored as the component's own fields.

    /// The one that agents walk on; empty when the scene has none.
    static Ref<NavMeshSurface> Current();

    void Describe(Fields& fields) override { Settings.Describe(fields); }
    void OnCreate() override { Mesh(); }

    /// Throws when it cannot be baked.
    const NavMesh& Mesh();

private:
    std::optional<NavMesh> mesh;
};

/// Keeps its object and all below it out of the navigation mesh: a wall that an unlock removes, or a chair.
class NavMeshIgnore : public Component {};

}  // namespace Platform
