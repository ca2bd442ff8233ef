#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// The common base of the framework's own components, so that they can be told from the game's.
class BehaviourBase : public Component {};

}  // namespace Tallowick
