/*
 * Reads and changes whole object subtrees by recursion. The searches by name are small visitors
 * handed to Walk, which owns the visiting order and the skipping of inactive branches; a visitor
 * that returns false keeps the walk going, so the collecting searches return false throughout. The
 * layer setters funnel through SetLayerOf into the Transform overload, which recurses by itself
 * and takes inactive objects too. Lookups by path do no walking here but hand the path to the
 * start object's Find.
 */
#include "foundation/extensions/hierarchy_extensions.h"

#include <algorithm>

#include "platform/scene/layer_names.h"

namespace Tallowick::Util::HierarchyExtensions {
namespace {

/// `visit(node)` for the node and, depth first, what lies below it; with `isActiveOnly` an inactive one is passed
/// over with its subtree. It stops when `visit` returns true, and says whether it did.
bool Walk(Transform& node, bool isActiveOnly, const auto& visit) {
    SceneObject& object = node.Object();
    // Tested before the visit, so the start node is subject to it as well: an inactive start with
    // isActiveOnly gives no visits at all.
    if (isActiveOnly && !object.IsActive()) return false;
    if (visit(node)) return true;
    for (const Ref<SceneObject>& child : object.Children()) {
        // Returning true here unwinds every level of the recursion at once, so no sibling is
        // visited after a hit.
        if (child && Walk(child->GetTransform(), isActiveOnly, visit)) return true;
    }
    return false;
}

void Erase(std::string& text, std::string_view part) {
    // Searching for an empty part succeeds at every position and erases nothing, so without this
    // return the loop would never end.
    if (part.empty()) return;
    // The search resumes at the cut, not at the start of the text. Taking "ab" out of "aabb"
    // therefore leaves "ab", since the new match begins before the cut.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

/// The layer `layerName` names, or -1 after an error line.
int LayerOf(std::string_view layerName) {
    const int layer = LayerNames::Current().NameToLayer(layerName);
    if (layer < 0) Log::Error("[SetLayerWithChildren] There is no layer named \"{}\"", layerName);
    return layer;
}

void SetLayerOf(const SceneObject* gobj, int layer) {
    if (!gobj) return Log::Error("[SetLayerWithChildren] This object is null !");
    SetLayerWithChildren(gobj->GetTransform(), layer);
}

}  // namespace

bool HasLayer(LayerMask mask, int layer) {
    // The & 31U keeps the shift below 32 for any layer: 33 tests bit 1, and -1 tests bit 31.
    return (mask >> (static_cast<unsigned>(layer) & 31U) & 1U) != 0;
}

void SetLayerWithChildren(const Ref<Transform>& gt, int layer) {
    if (!gt) return;
    gt->Object().Layer = layer;
    for (const Ref<SceneObject>& child : gt->Object().Children()) {
        // An empty child entry is skipped, and its siblings still get the layer.
        if (child) SetLayerWithChildren(child->GetTransform(), layer);
    }
}

void SetLayerWithChildren(const Ref<SceneObject>& gobj, int layer) {
    SetLayerOf(gobj.Get(), layer);
}

void SetLayerWithChildren(const Ref<SceneObject>& gobj, std::string_view layerName) {
    // A missing object is reported before the name is looked at, so that it is reported once.
    if (!gobj) return SetLayerOf(nullptr, 0);
    // LayerOf has already logged an unknown name, so a negative result only has to keep the
    // subtree from being touched.
    if (const int layer = LayerOf(layerName); layer >= 0) SetLayerOf(gobj.Get(), layer);
}

void SetLayerWithChildren(const Ref<Component>& gobj, int layer) {
    SetLayerOf(gobj ? &gobj->Object() : nullptr, layer);
}

void SetLayerWithChildren(const Ref<Component>& gobj, std::string_view layerName) {
    // A missing component becomes an empty object reference, which lets the overload for objects
    // do the reporting.
    SetLayerWithChildren(gobj ? Ref<SceneObject>(gobj->Object()) : Ref<SceneObject>(), layerName);
}

Ref<Transform> GetChildWith(Transform& gobj, std::string_view name) {
    return ShearchChildWith(gobj, name);
}

Ref<Transform> ShearchChildWith(Transform& gT, std::string_view name) {
    Ref<Transform> found;
    // The result of Walk is not needed, because the visitor leaves its hit in found. Returning
    // true as soon as found is set makes the first match in visiting order the one returned.
    Walk(gT, false, [&](Transform& node) {
        if (node.Object().Name == name) found = node;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<std::string> GetChildNames(Transform& gobj, std::string_view name, bool isActiveOnly) {
    std::vector<std::string> names;
    ShearchChildNamesWith(names, gobj, name, isActiveOnly);
    return names;
}

void ShearchChildNamesWith(std::vector<std::string>& list, Transform& gT, std::string_view name, bool isActiveOnly) {
    Walk(gT, isActiveOnly, [&](Transform& node) {
        // A copy, because the erasing below must not rename the object itself.
        std::string rest = node.Object().Name;
        // An empty name is found in every string, so nothing is filtered out and Erase leaves the
        // full names.
        if (rest.find(name) == std::string::npos) return false;
        Erase(rest, name);
        // The check covers entries the caller already had in list, and the order of first sight is
        // kept. An object named exactly name adds an empty string, once.
        if (std::ranges::find(list, rest) == list.end()) list.push_back(std::move(rest));
        return false;
    });
}

std::vector<Ref<Transform>> GetChildsWithName(Transform& gobj, std::string_view name, bool isActiveOnly) {
    std::vector<Ref<Transform>> found;
    ShearchChildsWithName(found, gobj, name, isActiveOnly);
    return found;
}

void ShearchChildsWithName(std::vector<Ref<Transform>>& list, Transform& gT, std::string_view name, bool isActiveOnly) {
    Walk(gT, isActiveOnly, [&](Transform& node) {
        if (node.Object().Name == name) list.emplace_back(node);
        return false;
    });
}

Ref<Transform> FindTransform(const Ref<Transform>& start, std::string_view path) {
    if (!start) return {};
    const Ref<SceneObject> found = start->Object().Find(path);
    return found ? Ref<Transform>(found->GetTransform()) : Ref<Transform>();
}

Ref<Transform> FindTransform(const Ref<SceneObject>& start, std::string_view path) {
    return start ? FindTransform(start->GetTransform(), path) : Ref<Transform>();
}

Ref<Transform> FindTransform(const Ref<Component>& start, std::string_view path) {
    return start ? FindTransform(start->GetTransform(), path) : Ref<Transform>();
}

Ref<Transform> FindRecursive(const Ref<Transform>& trans, std::string_view name) {
    if (!trans) return {};
    for (const Ref<SceneObject>& child : trans->Object().Children()) {
        if (!child) continue;
        // Starting one level down is what leaves trans out. Each child's subtree is searched to
        // its end before the next child, so a deep match under the first child wins over a direct
        // second child of the same name.
        if (Ref<Transform> found = ShearchChildWith(child->GetTransform(), name)) return found;
    }
    return {};
}

Ref<SceneObject> FindSceneObject(const Ref<SceneObject>& go, std::string_view path) {
    const Ref<Transform> found = FindTransform(go, path);
    return found ? Ref<SceneObject>(found->Object()) : Ref<SceneObject>();
}

Ref<SceneObject> FindSceneObject(const Ref<Component>& co, std::string_view path) {
    const Ref<Transform> found = FindTransform(co, path);
    return found ? Ref<SceneObject>(found->Object()) : Ref<SceneObject>();
}

}  // namespace Tallowick::Util::HierarchyExtensions
