#pragma once

// What every file of the framework starts from.

#include "platform/scene/prelude.h"

namespace Tallowick {

using namespace Platform;

}  // namespace Tallowick
