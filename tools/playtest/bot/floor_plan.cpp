/*
 * Bakes a walking mesh from the running scenery colliders and keeps it until the map or its unlock
 * count changes.
 */
#include "tools/playtest/bot/floor_plan.h"

#include "game/core/progression/game_manager.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"

namespace Playtest {

const NavMesh& FloorPlan::Mesh() {
    const Ref<GameManager> map = GameManager::Instance();
    // Scenery that changes without an unlock goes unnoticed here. A new bake replaces the mesh, so
    // don't keep the reference across an unlock.
    if (map == bakedMap && map->UnlockCount() == bakedUnlockCount) return *mesh;

    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : CurrentScene().FindAll<Collider>()) {
        if (collider->IsRunning() && collider->IsScenery()) solids.push_back(collider->WorldShape());
    }
    mesh.emplace(BakeNavMesh(solids, NavMeshSurface::Current()->Settings));
    bakedMap = map;
    bakedUnlockCount = map->UnlockCount();
    return *mesh;
}

}  // namespace Playtest
