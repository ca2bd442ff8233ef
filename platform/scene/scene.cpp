/*
 * Owns the objects and takes them from creation to release. Copies take shape under the inactive
 * workshop and are then linked into the tree, where activity spreads and hooks run. `Load` only
 * records a request, which `ChangeIfAsked` later hands to `Open`. Destruction is split as well:
 * objects are queued first, and `RemoveDestroyed` runs the hooks for everything queued before it
 * frees anything.
 */
#include "platform/scene/scene.h"

#include "platform/scene/object_builder.h"
#include "platform/scene/references.h"
#include "platform/scene/resources.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

struct SceneList {
    std::vector<std::string> Scenes;

    void Describe(Fields& fields) { fields("Scenes", Scenes); }
};

/// Filled before `main` and constant from then on.
std::vector<void (*)()>& LoadHooks(LoadHook::Moment moment) {
    // A local static is built on first use, so the constructors of global `LoadHook` objects can
    // register in whatever order the source files are initialized.
    static std::array<std::vector<void (*)()>, 2> hooks;
    return hooks[moment];
}

void RunLoadHooks(LoadHook::Moment moment) {
    for (const auto hook : LoadHooks(moment)) Guarded(hook);
}

}  // namespace

LoadHook::LoadHook(Moment moment, void (*function)()) {
    LoadHooks(moment).push_back(function);
}

Scene::Scene() {
    // The root has no parent to inherit activity from, and `SpreadActivity` would work out false
    // for it. Everything below it depends on this flag.
    root.isActiveInHierarchy = true;
}

double Scene::TimeSinceLoad() const {
    return Time::Now() - loadTime;
}

std::shared_ptr<SceneLoad> Scene::Load(std::string sceneName) {
    // Only the latest request is kept. The replaced one is reported as done, so that code polling
    // it does not wait forever.
    if (pendingLoad) pendingLoad->IsDone = true;
    return pendingLoad = std::make_shared<SceneLoad>(SceneLoad{std::move(sceneName)});
}

std::shared_ptr<SceneLoad> Scene::Load(int index) {
    const std::vector<std::string> names = List();
    if (index >= 0 && index < std::ssize(names)) return Load(names[index]);
    Log::Error("The scene list has no scene {}", index);
    // A bad index gives a load that is already done and leaves an earlier pending request in
    // place.
    return std::make_shared<SceneLoad>(SceneLoad{.IsDone = true});
}

std::vector<std::string> Scene::List() {
    const Asset<SceneList> list = LoadAsset<SceneList>("settings/scenes");
    return list ? list->Scenes : std::vector<std::string>();
}

bool Scene::Open(const std::string& sceneName) {
    if (!std::exchange(hasRunFirstHooks, true)) RunLoadHooks(LoadHook::BeforeFirstScene);

    Ref<SceneObject> built;
    try {
        // Built before the open scene is touched, so a `DataError` leaves that scene as it was.
        // Other exceptions pass through to the caller.
        built = ObjectBuilder::BuildScene(*this, "scenes/" + sceneName);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }

    Leaving.Raise();
    // `Destroy` runs hooks at once, and these may add or move top objects; hence the copy of the
    // list.
    for (const Ref<SceneObject>& object : std::vector(root.children)) {
        if (!object->isKept) object->Destroy();
    }
    RemoveDestroyed();
    // The name is empty until a scene has opened successfully, so a failed first attempt does not
    // use up the `AfterFirstScene` hooks.
    const bool isFirst = std::exchange(name, sceneName).empty();
    loadTime = Time::Now();

    // Every object must be in place and count as active before the first hook looks for another.
    std::vector<Component*> affected;
    // `Link` takes each object out of `built->children`, so the loop needs a copy. Afterwards
    // `built` is an empty holder and is freed alone.
    for (const Ref<SceneObject>& object : std::vector(built->children)) {
        object->Link(&root);
        object->SpreadActivity(affected);
    }
    Free(*built);
    for (Component* component : affected) component->Reconcile();

    if (isFirst) RunLoadHooks(LoadHook::AfterFirstScene);
    Loaded.Raise();
    return true;
}

Ref<SceneObject> Scene::Create(std::string objectName, Ref<SceneObject> parent) {
    SceneObject& object = Add(std::move(objectName), parent ? *parent : root);
    object.RefreshActivity();
    return object;
}

Ref<SceneObject> Scene::Clone(const SceneObject& original, Ref<SceneObject> parent,
                              std::optional<Placement> placement) {
    ReferenceMap copies;
    return Clone(original, parent, placement, copies);
}

Ref<SceneObject> Scene::Clone(const SceneObject& original, Ref<SceneObject> parent, std::optional<Placement> placement,
                              ReferenceMap& copies) {
    SceneObject& copy = CopyTree(original, workshop, copies);
    // A second pass, because a field may refer to a part that is copied later, such as a younger
    // sibling. `Search::All` includes inactive parts, whose references need the same treatment.
    for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(Search::All)) {
        Fields(*component).Remap(copies);
    }
    // The parent comes first, since the placement is in world space and the local values depend on
    // the parent. Activity comes last, so hooks see the final position.
    copy.Link(parent ? parent.Get() : &root);
    if (placement) copy.transform.SetPositionAndRotation(placement->Position, placement->Rotation);
    copy.RefreshActivity();
    return copy;
}

Ref<SceneObject> Scene::Prototype(const std::string& path) {
    // A map keeps references to its entries valid while others are inserted, so building may ask
    // for further prototypes. If building throws, the entry stays empty and the next call tries
    // again.
    Ref<SceneObject>& prototype = prototypes[path];
    if (!prototype) prototype = ObjectBuilder::BuildTemplate(*this, path);
    return prototype;
}

SceneObject& Scene::Add(std::string objectName, SceneObject& parent) {
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(std::move(objectName)));
    object.place = objects.size() - 1;
    object.Link(&parent);
    return object;
}

SceneObject& Scene::CopyTree(const SceneObject& original, SceneObject& parent, ReferenceMap& copies) {
    SceneObject& copy = Add(original.Name, parent);
    copy.Layer = original.Layer;
    copy.isActive = original.isActive;
    copy.transform.SetLocalPosition(original.transform.LocalPosition());
    copy.transform.SetLocalRotation(original.transform.LocalRotation());
    copy.transform.SetLocalScale(original.transform.LocalScale());
    copies.Add(original, copy);
    copies.Add(original.transform, copy.transform);

    for (const auto& component : original.components) {
        if (component->isRemoved) continue;
        Component& twin = copy.Attach(*component->type);
        twin.isEnabled = component->isEnabled;
        // References copied here still point at the original's parts until `Clone` remaps them.
        Fields(twin).CopyFrom(Fields(*component));
        copies.Add(*component, twin);
    }
    for (const Ref<SceneObject>& child : original.children) {
        if (!child->isDestroyed) CopyTree(*child, copy, copies);
    }
    return copy;
}

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // The list is a snapshot, so each component is asked again: an earlier hook may have
        // switched it off.
        if (component->IsRunning()) Guarded([&] { hook(*component); });
    }
}

void Scene::ChangeIfAsked() {
    if (!pendingLoad || !pendingLoad->AllowActivation) return;
    // Cleared before opening, so that a `Load` called by a hook during the change stays pending as
    // a new request.
    const std::shared_ptr<SceneLoad> load = std::exchange(pendingLoad, nullptr);
    Open(load->Name);
    load->IsDone = true;
}

void Scene::RemoveDestroyed() {
    // First every hook, which may add to both lists, while all that is going can still be looked at.
    std::size_t objectCount = 0, componentCount = 0;
    while (objectCount < destroyedObjects.size() || componentCount < removedComponents.size()) {
        // The ends are fixed for each round, so `Removing` is raised before every batch. With one
        // queued object that has one child, the first round covers entry 0 and queues the child;
        // the second covers entry 1.
        const std::size_t objectEnd = destroyedObjects.size(), componentEnd = removedComponents.size();
        Removing.Raise();
        while (componentCount < componentEnd) {
            if (Component* component = removedComponents[componentCount++].Get()) component->NotifyDestroyed();
        }
        while (objectCount < objectEnd) {
            if (SceneObject* object = destroyedObjects[objectCount++].Get()) NotifyDestroyed(*object);
        }
    }

    // What a destructor destroys lands behind the counted entries, and goes in the next frame.
    for (std::size_t i = 0; i < componentCount; ++i) {
        const Component* component = removedComponents[i].Get();
        if (!component) continue;
        SceneObject& object = component->Object();
        const auto owner = std::ranges::find(object.components, component, &std::unique_ptr<Component>::get);
        // Held until the end of this pass of the loop, so the destructor runs when the component
        // is already out of the list.
        const std::unique_ptr<Component> freed = std::move(*owner);
        object.components.erase(owner);
        object.NoteStructureChange();
    }
    for (std::size_t i = 0; i < objectCount; ++i) {
        // Freeing a parent frees its children too, so their own entries may be empty by the time
        // they are reached.
        if (SceneObject* object = destroyedObjects[i].Get()) Free(*object);
    }
    removedComponents.erase(removedComponents.begin(), removedComponents.begin() + componentCount);
    destroyedObjects.erase(destroyedObjects.begin(), destroyedObjects.begin() + objectCount);
}

void Scene::NotifyDestroyed(SceneObject& object) {
    // Indexed and measured anew each time, because a hook may add components to this object.
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->NotifyDestroyed();
    for (const Ref<SceneObject>& child : std::vector(object.children)) {
        if (child->parent != &object) continue;  // A hook has rescued it.
        // Listed by itself, so that it goes even if a later hook moves it elsewhere.
        child->Destroy();
        NotifyDestroyed(*child);
    }
}

// Frees the object and all below it. Each child unlinks itself from `children`, which is what ends
// the loop. The gap in `objects` is filled by the last entry: with five objects, freeing place 1
// moves the one at place 4 there and updates its `place`, so no search is needed.
void Scene::Free(SceneObject& object) {
    object.Link(nullptr);
    while (!object.children.empty()) Free(*object.children.front());
    const std::unique_ptr<SceneObject> freed = std::move(objects[object.place]);
    if (object.place + 1 < objects.size()) {
        objects.back()->place = object.place;
        objects[object.place] = std::move(objects.back());
    }
    objects.pop_back();
}

void Scene::DestroyEverything() {
    // Hooks may make new objects on their way out; nothing made from here on becomes active.
    root.isActiveInHierarchy = false;
    while (!objects.empty()) {
        // Neither holder is in `objects`, so only what hangs below them is freed. The outer loop
        // repeats because hooks may have added objects to a holder already dealt with.
        for (SceneObject* holder : {&root, &workshop}) {
            for (const Ref<SceneObject>& object : std::vector(holder->children)) object->Destroy();
            RemoveDestroyed();
        }
    }
}

}  // namespace Platform
