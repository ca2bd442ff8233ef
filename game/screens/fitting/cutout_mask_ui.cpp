/*
 * Registers the image that draws outside its mask as a component.
 */
#include "game/screens/fitting/cutout_mask_ui.h"

#include "platform/scene/component_type.h"

namespace Tarnmoor {
namespace {

const Platform::RegisterComponent<CutoutMaskUI> kCutoutMaskUI;

}  // namespace
}  // namespace Tarnmoor
