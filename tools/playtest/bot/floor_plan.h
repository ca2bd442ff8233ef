#pragma once

#include "game/core/common.h"
#include "platform/navigation/nav_mesh.h"

namespace Tarnmoor {

class GameManager;

}  // namespace Tarnmoor

namespace Playtest {

using namespace Tarnmoor;

/// Where the player can walk in the open map. The map's own mesh will not do for that: it is the one of the finished
/// café, and leads through the walls that have yet to come down.
class FloorPlan {
public:
    /// Of the solids that stand now. It is baked anew after each unlock.
    const NavMesh& Mesh();

private:
    std::optional<NavMesh> mesh;
    Ref<GameManager> bakedMap;
    int bakedUnlockCount = 0;
};

}  // namespace Playtest
