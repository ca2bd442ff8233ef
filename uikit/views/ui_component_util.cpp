/*
 * Looks up a child object by path and logs failed lookups for the FindComponent templates.
 */
#include "uikit/views/ui_component_util.h"

namespace Tallowick::UIv2::UIComponentUtil {

Ref<SceneObject> FindChild(const Ref<SceneObject>& parent, std::string_view path) {
    if (!parent) {
        // A null parent seen through FindComponent logs twice: here, then in LogMissing.
        Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return parent->Find(path);
}

void LogMissing(std::string_view typeName, std::string_view path) {
    Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}", typeName, path);
}

}  // namespace Tallowick::UIv2::UIComponentUtil
