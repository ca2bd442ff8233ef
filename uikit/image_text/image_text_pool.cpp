/*
 * Builds a theme's pools, one for each entry in its data, and prepares the copies they make. The
 * place of a pool in the result is the number of its character, which the lookups rely on.
 */
#include "uikit/image_text/image_text_pool.h"

namespace Tallowick::UI {
namespace {

/// Copies of each character made up front; a pool grows one at a time beyond them.
constexpr int kCopiesPerCharacter = 5;

}  // namespace

void ImageTextPool::OnInit(const Ref<ImageTextModuleOnCanvas>& module) {
    module->SetCharacterType(_enumType);
    module->SetPivot(_pivot);
    // Init chooses the mark's pivot from the type and pivot, so it follows both setters.
    module->Init();
    module->SetSpriteToImage(_targetSprite);
}

ThemePools BuildThemePools(const ImageTextThemeData& data, const Ref<SceneObject>& root) {
    const Ref<SceneObject> group = CurrentScene().Create(std::string(EnumName(data.Theme())), root);
    ThemePools built;
    for (int i = 0; i < data.GetImagePathCounts(); ++i) {
        const std::string path = data.GetProperPath(i);
        const Asset<Sprite> sprite = TryLoadAsset<Sprite>(path);
        // A missing sprite still gets a pool, since skipping it would shift the characters after
        // it to wrong places.
        if (!sprite) Log::Error("There is no proper sprite in path : {}", path);
        const Ref<ImageTextPool> pool = CurrentScene().Create(fmt::to_string(i), group)->AddComponent<ImageTextPool>();
        pool->SetEnumType(static_cast<CharacterType>(i));
        pool->SetTemplateTarget();
        pool->SetCapacity(kCopiesPerCharacter);
        pool->SetSprite(sprite);
        pool->SetPivot(data.GetProperPivot(i));
        // Comes after the setters, because it makes the first copies, and OnInit reads the type,
        // pivot and sprite for them.
        pool->Init();
        built.pools.push_back(pool);
        built.sprites.push_back(sprite);
    }
    return built;
}

}  // namespace Tallowick::UI
