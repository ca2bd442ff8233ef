/*
 * Loads the settings asset on demand and keeps it for later calls.
 */
#include "uikit/views/ui_generator_settings.h"

namespace Tallowick::UIv2 {
namespace {

struct Cache {
    Asset<UIGeneratorSettings> _instance;
};

}  // namespace

Asset<UIGeneratorSettings> UIGeneratorSettings::Instance() {
    Asset<UIGeneratorSettings>& instance = Engine::Local<Cache>()._instance;
    // A failed load leaves the cache empty, so the next call tries, and logs, again.
    if (!instance) instance = TryLoadAsset<UIGeneratorSettings>("UIv2/UIGeneratorSettings");
    if (!instance) Log::Error("[SkinSettings] .");
    return instance;
}

}  // namespace Tallowick::UIv2
