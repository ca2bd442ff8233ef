#pragma once

#include "game/world/actors/visitor.h"

namespace Tarnmoor {

/// A customer of the drive-thru.
class CarController : public Visitor {
public:
    bool ReadyToOrder = false;  ///< It has reached the window in this life.

    void Spawn(const Vec3& position) override;
    void ExitStore() { StartRoutine(WalkToExit()); }

private:
    Routine ReachHead() override { return OrderAndWait(); }
    Routine OrderAndWait();
    Routine WalkToExit();
};

}  // namespace Tarnmoor
