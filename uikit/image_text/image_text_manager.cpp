/*
 * Keeps one table of character pools per theme and hands out copies from it. Instance makes the
 * manager on first use, and its constructor builds the pools from the settings. A lookup goes by
 * theme first and then by the number of the character, which is its place in the theme's lists.
 * Release takes everything down, the manager included.
 */
#include "uikit/image_text/image_text_manager.h"

namespace Tallowick::UI {
namespace {

struct Holder {
    std::unique_ptr<ImageTextManager> _instance;
};

}  // namespace

ImageTextManager& ImageTextManager::Instance() {
    std::unique_ptr<ImageTextManager>& instance = Engine::Local<Holder>()._instance;
    if (!instance) instance = std::make_unique<ImageTextManager>();
    return *instance;
}

ImageTextManager::ImageTextManager() {
    const Asset<ImageTextSetting> setting = ImageTextSetting::Instance();
    // The table then stays empty, so both getters return nothing.
    if (!setting || setting->SetInnerObjectPool()) return;
    _rootTF = CurrentScene().Create("ImageTextPools");
    _rootTF->KeepAcrossScenes();
    Init();
}

void ImageTextManager::Init() {
    if (_isInit) return;
    for (const ImageTextThemeData& data : ImageTextSetting::Instance()->ImageTextThemeDatas()) {
        // A theme listed twice ends the build here: the themes before it keep their pools, and
        // those after it get none.
        if (_themePoolTable.contains(data.Theme())) {
            return Log::Error("aleady in _themePoolTable : {}", EnumName(data.Theme()));
        }
        _themePoolTable[data.Theme()] = BuildThemePools(data, _rootTF);
    }
    _isInit = true;
}

Ref<ImageTextModuleOnCanvas> ImageTextManager::GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                                          const Ref<SceneObject>& parent) {
    const auto found = _themePoolTable.find(theme);
    // None is 1000 and would fail the length check below, so it is turned away first, without an
    // error line.
    if (index == CharacterType::None || found == _themePoolTable.end()) return nullptr;
    const int place = static_cast<int>(index);
    if (place >= std::ssize(found->second.pools)) {
        Log::Error("GetImageTextFromObjectPool error, out of length");
        return nullptr;
    }
    const Ref<ImageTextModuleOnCanvas> module = found->second.pools[place]->Get();
    if (module) module->SetParent(parent);
    return module;
}

Asset<Sprite> ImageTextManager::GetTargetSprite(ImageTextTheme theme, CharacterType index) const {
    const auto found = _themePoolTable.find(theme);
    const int place = static_cast<int>(index);
    if (found == _themePoolTable.end() || place < 0 || place >= std::ssize(found->second.sprites)) return nullptr;
    return found->second.sprites[place];
}

void ImageTextManager::Release() {
    for (auto& [theme, pools] : _themePoolTable) {
        for (const Ref<ImageTextPool>& pool : pools.pools) {
            if (pool) pool->Release();
        }
    }
    _themePoolTable.clear();
    if (_rootTF) _rootTF->Destroy();
    // Destroys this very object, so it must come last: no member may be touched after it.
    Engine::Local<Holder>()._instance.reset();
}

}  // namespace Tallowick::UI
