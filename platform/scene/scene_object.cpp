/*
 * Keeps the tree of objects, its active flags and its version counters in step. `Link` changes the
 * parent without running hooks; callers follow it with `RefreshActivity`, which first settles all
 * flags below and only then lets components react. Destroying an object merely flags, queues and
 * deactivates it, and the scene frees it later.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Platform {

std::string SceneObject::Path() const {
    return (Parent() ? Parent()->Path() : "") + "/" + Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    NoteStructureChange();
    RefreshActivity();
}

void SceneObject::Destroy() {
    // Queued once, however often it is called. The flag is set before the refresh, which therefore
    // finds the object inactive.
    if (std::exchange(isDestroyed, true)) return;
    CurrentScene().destroyedObjects.emplace_back(this);
    NoteStructureChange();
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    isKept = true;
    // A null parent means the scene's root. `Scene::Open` looks for `isKept` only on top objects,
    // so a kept object has to be there.
    if (Parent()) SetParent(nullptr);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : CurrentScene().root;
    if (&target == parent) return;
    // `IsInside` also counts the object itself. Checked before anything changes, so the tree is
    // intact when this throws.
    if (target.IsInside(*this)) throw Error("{} cannot become a child of {}", Path(), target.Path());

    // Read before `Link`, which changes the parent that the world pose is worked out from.
    const Transform::Pose before = transform.World();
    Link(&target);
    if (keep == Keep::WorldPose) {
        transform.SetPositionAndRotation(before.position, before.rotation);
        const Vec3 parentScale = target.transform.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent's scale
        // is zero on some axis, the division is impossible and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) transform.SetLocalScale(before.scale / parentScale);
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    const auto isThis = [&](const Ref<SceneObject>& sibling) { return sibling.Get() == this; };
    return static_cast<int>(std::ranges::find_if(parent->children, isThis) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<Ref<SceneObject>>& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The object is already out of the list, so the limit is the shortened size: among four
    // siblings, index 10 becomes 3, the last place, and -1 becomes 0.
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->NoteStructureChange();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* found = const_cast<SceneObject*>(this);
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Removes the step and its slash; `min` covers the last step, which has none. "../Pile"
        // leaves "Pile", then nothing.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            found = found->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find_if(found->children, [&](const Ref<SceneObject>& candidate) {
                return candidate->Name == step && !candidate->isDestroyed;
            });
            found = child == found->children.end() ? nullptr : child->Get();
        }
    }
    // The hidden root can be passed through but is not handed out: a path that ends there gives an
    // empty reference. An empty path gives the object itself.
    return found && found->parent ? found : nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const Ref<SceneObject>& child : children) {
        if (child->isDestroyed) continue;
        if (const Ref<SceneObject> found = child->Name == name ? child : child->FindDescendant(name)) return found;
    }
    return {};
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.Create());
    component.object = this;
    component.transform = &transform;
    component.type = &type;
    NoteStructureChange();
    return component;
}

void SceneObject::Link(SceneObject* newParent) {
    if (parent) {
        // `SiblingIndex` searches the current parent's children, so this must come before `parent`
        // changes. Both the old and the new line of ancestors get a new version.
        parent->children.erase(parent->children.begin() + SiblingIndex());
        parent->NoteStructureChange();
    }
    parent = newParent;
    if (parent) parent->children.emplace_back(this);
    NoteStructureChange();
    // `Parent()` is empty for top objects, so their transforms have no parent and the root's own
    // transform plays no part.
    transform.parent = Parent() ? &parent->transform : nullptr;
    transform.MarkStale();
}

void SceneObject::NoteStructureChange() {
    for (SceneObject* object = this; object; object = object->parent) ++object->structureVersion;
}

void SceneObject::RefreshActivity() {
    // One list serves all nested calls, each on its own stretch, so that switching an object allocates nothing.
    // Its pointers are safe: components are freed only between hooks, at the end of the frame.
    std::vector<Component*>& affected = CurrentScene().affectedComponents;
    const std::size_t begin = affected.size();
    SpreadActivity(affected);
    // Hooks may switch other objects and grow the list, so it is indexed and `end` is fixed. If
    // this call holds entries 0 to 2, a nested one starts at 3 and cuts the list back to 3 when it
    // is done.
    for (std::size_t i = begin, end = affected.size(); i < end; ++i) affected[i]->Reconcile();
    affected.resize(begin);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = isActive && !isDestroyed && parent && parent->isActiveInHierarchy;
    // If the flag stays the same, nothing below can have changed through it, so the walk ends
    // here. Otherwise an object's components are listed before those of its children.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const Ref<SceneObject>& child : children) child->SpreadActivity(affected);
}

}  // namespace Platform
