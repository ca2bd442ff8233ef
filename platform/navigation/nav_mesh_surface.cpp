/*
 * Bakes the scenery in and below an object into a mesh on first use, and remembers which surface
 * the agents walk on.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<NavMeshSurface> kNavMeshSurface;
const RegisterComponent<NavMeshIgnore> kNavMeshIgnore;

struct FoundSurface {
    Ref<NavMeshSurface> Surface;
};

std::vector<Shape> SceneryIn(const SceneObject& object) {
    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>(Search::All)) {
        if (collider->IsScenery() && !collider->GetComponentInParent<NavMeshIgnore>()) {
            solids.push_back(collider->WorldShape());
        }
    }
    return solids;
}

}  // namespace

Ref<NavMeshSurface> NavMeshSurface::Current() {
    Ref<NavMeshSurface>& surface = Engine::Local<FoundSurface>().Surface;
    // Searched for again whenever the remembered reference is empty.
    if (!surface) surface = CurrentScene().FindFirst<NavMeshSurface>();
    return surface;
}

const NavMesh& NavMeshSurface::Mesh() {
    // If baking throws, `mesh` stays empty and the next call tries again.
    if (!mesh) mesh.emplace(BakeNavMesh(SceneryIn(Object()), Settings));
    return *mesh;
}

}  // namespace Platform
