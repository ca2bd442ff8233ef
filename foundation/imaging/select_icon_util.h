#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// Marks scene objects with the editor's icons, so that they can be found in its scene view. A built program has no
/// editor, and there these change nothing.
class SelectIconUtil {
public:
    /// The editor's name labels, by colour.
    enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
    /// The editor's small dots and diamonds, by colour.
    enum class Icon {
        CircleGray,
        CircleBlue,
        CircleTeal,
        CircleGreen,
        CircleYellow,
        CircleOrange,
        CircleRed,
        CirclePurple,
        DiamondGray,
        DiamondBlue,
        DiamondTeal,
        DiamondGreen,
        DiamondYellow,
        DiamondOrange,
        DiamondRed,
        DiamondPurple,
    };
    /// The editor's own way of giving an object the icon of a name; empty means none. Only an editor installs it.
    using IconSetter = std::function<void(SceneObject& object, const std::string& iconName)>;

    static void SetIcon(SceneObject& object, LabelIcon icon) { SetIcon(object, IconName(icon)); }
    static void SetIcon(SceneObject& object, Icon icon) { SetIcon(object, IconName(icon)); }
    /// By the name of an icon in the editor's content.
    static void SetIcon(SceneObject& object, const std::string& iconName) { SetIconForObject(object, iconName); }
    static void RemoveIcon(SceneObject& object) { SetIconForObject(object, {}); }
    static void SetIconForObject(SceneObject& object, const std::string& iconName);

    /// "sv_label_{number}".
    static std::string IconName(LabelIcon icon);
    /// "sv_icon_dot{number}_pix16_gizmo".
    static std::string IconName(Icon icon);

    static void InstallSetter(IconSetter setter) {
        Engine::Local<SelectIconUtil>().setIconForObjectMethodInfo = std::move(setter);
    }

private:
    IconSetter setIconForObjectMethodInfo;  ///< Empty in a built program.
};

}  // namespace Tallowick
