/*
 * Builds icon names from enum numbers and hands a name to the setter held by the running engine,
 * doing nothing when none is installed.
 */
#include "foundation/imaging/select_icon_util.h"

namespace Tallowick {

void SelectIconUtil::SetIconForObject(SceneObject& object, const std::string& iconName) {
    if (const IconSetter& setter = Engine::Local<SelectIconUtil>().setIconForObjectMethodInfo) setter(object, iconName);
}

std::string SelectIconUtil::IconName(LabelIcon icon) {
    return fmt::format("sv_label_{}", static_cast<int>(icon));
}

// The enumerator's place is part of the name: DiamondGray is 8 and gives
// "sv_icon_dot8_pix16_gizmo".
std::string SelectIconUtil::IconName(Icon icon) {
    return fmt::format("sv_icon_dot{}_pix16_gizmo", static_cast<int>(icon));
}

}  // namespace Tallowick
