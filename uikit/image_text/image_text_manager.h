#pragma once

#include <map>

#include "uikit/image_text/image_text_pool.h"

namespace Tallowick::UI {

/// The character pools that all printers share, under an object "ImageTextPools" that lives through changes of
/// scene. When the settings give each printer pools of its own, it builds nothing.
class ImageTextManager {
public:
    static ImageTextManager& Instance();
    ImageTextManager();

    /// A character of `theme` under `parent`; empty for `None`, or a theme or character it has no pool of.
    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                            const Ref<SceneObject>& parent);
    Asset<Sprite> GetTargetSprite(ImageTextTheme theme, CharacterType index) const;
    /// Destroys the pools; the next `Instance` builds them again.
    void Release();

private:
    void Init();

    Ref<SceneObject> _rootTF;
    bool _isInit = false;
    std::map<ImageTextTheme, ThemePools> _themePoolTable;
};

}  // namespace Tallowick::UI
