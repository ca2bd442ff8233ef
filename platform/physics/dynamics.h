#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"

namespace Platform {

/// The simulation of falling and tumbling bodies. Before each step it is told what is in it, and drops the rest.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Something solid that bodies cannot push.
    void KeepObstacle(std::uint32_t serial, const Shape& shape);
    void KeepBody(RigidBody& body);
    /// Advances by one fixed step, and moves the bodies' objects.
    void Step();

private:
    struct World;
    class Actor;

    std::unique_ptr<World> world;
    std::map<std::uint32_t, std::unique_ptr<Actor>> obstacles;
    std::vector<std::unique_ptr<Actor>> bodies;
    std::size_t keptBodies = 0;  ///< Those kept for this step stand first in the list.
};

}  // namespace Platform
