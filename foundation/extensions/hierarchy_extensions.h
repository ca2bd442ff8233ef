#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/common.h"

/// Layers over whole subtrees, and searches below an object by exact name, by part of a name or by path.
/// Searches visit an object before its children, and children in their order. With `isActiveOnly`, an object whose
/// own switch is off is passed over together with everything below it.
namespace Tallowick::Util::HierarchyExtensions {

/// Bit `layer` of `mask`, the layer taken modulo 32.
bool HasLayer(LayerMask mask, int layer);

/// Gives the object of `gt` and everything below it the layer. A missing one does nothing.
void SetLayerWithChildren(const Ref<Transform>& gt, int layer);
/// The same, with an error line for a missing object. An unknown layer name is an error too, and changes nothing.
void SetLayerWithChildren(const Ref<SceneObject>& gobj, int layer);
void SetLayerWithChildren(const Ref<SceneObject>& gobj, std::string_view layerName);
void SetLayerWithChildren(const Ref<Component>& gobj, int layer);
void SetLayerWithChildren(const Ref<Component>& gobj, std::string_view layerName);

/// The first of the object itself and those below it whose name is exactly `name`; empty when there is none.
Ref<Transform> GetChildWith(Transform& gobj, std::string_view name);
Ref<Transform> ShearchChildWith(Transform& gT, std::string_view name);

/// The names in the subtree that contain `name`, with every occurrence of it taken out, each once: children named
/// Slot1, Slot2 and Slot1, searched for "Slot", give "1" and "2". An empty `name` lists every name once.
std::vector<std::string> GetChildNames(Transform& gobj, std::string_view name, bool isActiveOnly = false);
void ShearchChildNamesWith(std::vector<std::string>& list, Transform& gT, std::string_view name,
                           bool isActiveOnly = false);

/// Every object of the subtree, itself included, whose name is exactly `name`.
std::vector<Ref<Transform>> GetChildsWithName(Transform& gobj, std::string_view name, bool isActiveOnly = false);
void ShearchChildsWithName(std::vector<Ref<Transform>>& list, Transform& gT, std::string_view name,
                           bool isActiveOnly = false);

/// The object at `path` below the start, as "Tray/Cup"; empty when the start is missing or nothing is there.
Ref<Transform> FindTransform(const Ref<Transform>& start, std::string_view path);
Ref<Transform> FindTransform(const Ref<SceneObject>& start, std::string_view path);
Ref<Transform> FindTransform(const Ref<Component>& start, std::string_view path);

/// The first object below `trans`, never `trans` itself, named exactly `name`; empty when there is none.
Ref<Transform> FindRecursive(const Ref<Transform>& trans, std::string_view name);

/// The component `T` of the object at `path` below the start; empty when any of them is missing.
template <class T>
Ref<T> FindComponent(const auto& start, std::string_view path) {
    const Ref<Transform> found = FindTransform(start, path);
    return found ? found->Object().GetComponent<T>() : Ref<T>();
}

/// The object at `path` below the start; empty when it is missing.
Ref<SceneObject> FindSceneObject(const Ref<SceneObject>& go, std::string_view path);
Ref<SceneObject> FindSceneObject(const Ref<Component>& co, std::string_view path);

}  // namespace Tallowick::Util::HierarchyExtensions
