#pragma once

#include "uikit/image_text/base_object_pool.h"
#include "uikit/image_text/image_text_modules.h"

namespace Tallowick::UI {

/// The pool of one character of one theme, whose copies show its sprite.
class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    void SetSprite(const Asset<Sprite>& sprite) { _targetSprite = sprite; }
    const Asset<Sprite>& GetSprite() const { return _targetSprite; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

protected:
    void OnInit(const Ref<ImageTextModuleOnCanvas>& module) override;

private:
    Asset<Sprite> _targetSprite;
    Vec2 _pivot{0};
};

/// The pools of every character of one theme, by `CharacterType`, and their sprites.
struct ThemePools {
    std::vector<Ref<ImageTextPool>> pools;
    std::vector<Asset<Sprite>> sprites;
};

/// Builds the pools of `data` under a new child of `root` named after its theme, five copies of each character.
ThemePools BuildThemePools(const ImageTextThemeData& data, const Ref<SceneObject>& root);

}  // namespace Tallowick::UI
