#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// A place in a trial scene for the loading view to be worked from; it does nothing of itself.
class SimpleLoadingTestMain : public Component {};

}  // namespace Tallowick
