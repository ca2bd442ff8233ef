/*
 * Registers the component, whose animator calls are all written inline.
 */
#include "game/world/actors/acting_animation_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ActingAnimationController> kActingAnimationController;

}  // namespace

}  // namespace Tarnmoor
