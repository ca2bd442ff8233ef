#include "game/world/helpers/waypoints.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<Waypoints> kWaypoints;

}  // namespace

}  // namespace Tarnmoor
