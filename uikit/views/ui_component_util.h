#pragma once

#include "foundation/common.h"

/// Finds the parts of a view by their paths, and says which part was missing.
namespace Tallowick::UIv2::UIComponentUtil {

/// The object at `path` ("Panel/Title") below `parent`, inactive ones too; empty when there is none.
Ref<SceneObject> FindChild(const Ref<SceneObject>& parent, std::string_view path);

/// Logs that the object at `path` is missing, for a component of type `typeName`.
void LogMissing(std::string_view typeName, std::string_view path);

/// The `T` of the object at `path` below `self`; empty, after an error line, when there is no such object.
template <class T>
Ref<T> FindComponent(const Ref<SceneObject>& self, std::string_view path) {
    const Ref<SceneObject> child = FindChild(self, path);
    if (!child) {
        LogMissing(TypeName<T>(), path);
        return nullptr;
    }
    return child->GetComponent<T>();
}

/// The same below the object of `self`.
template <class T>
Ref<T> FindComponent(const Ref<Component>& self, std::string_view path) {
    if (!self) {
        LogMissing(TypeName<T>(), path);
        return nullptr;
    }
    return FindComponent<T>(Ref<SceneObject>(self->Object()), path);
}

}  // namespace Tallowick::UIv2::UIComponentUtil
