/*
 * Registers the two mask component types through constants built at static initialisation.
 */
#include "platform/ui/mask.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Mask> kMask;
const RegisterComponent<RectMask> kRectMask;

}  // namespace
}  // namespace Platform::UI
