#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A change of scene that has been asked for.
struct SceneLoad {
    std::string Name;
    bool AllowActivation = true;  ///< While false the change is held back, as a loading screen may want.
    bool IsDone = false;          ///< Also set when the load failed or a later one took its place.
};

/// A function that runs once in every engine, around the loading of its first scene. Put one in a source file:
///
///     const LoadHook kQueueNotifications(LoadHook::AfterFirstScene, &QueueNotifications);
struct LoadHook {
    /// `AfterFirstScene` comes after the scene's create hooks and before its start hooks.
    enum Moment { BeforeFirstScene, AfterFirstScene };
    LoadHook(Moment moment, void (*function)());
};

/// A place in the world.
struct Placement {
    Vec3 Position;
    Quat Rotation;
};

/// The owner of all objects: those of the open scene, those kept across scenes, and the templates' originals.
class Scene {
public:
    Scene();

    /// Of the open scene; empty before the first.
    const std::string& Name() const { return name; }
    /// Game seconds since it was opened.
    double TimeSinceLoad() const;

    /// Replaces the open scene by "scenes/<name>" at the end of the frame. When that cannot be built, the mistake is
    /// logged and the open scene stays.
    std::shared_ptr<SceneLoad> Load(std::string sceneName);
    /// The same by its place in the scene list, the resource "settings/scenes".
    std::shared_ptr<SceneLoad> Load(int index);
    /// Loads at once, which is allowed only between frames. False when the scene cannot be built.
    bool Open(const std::string& sceneName);
    /// The names of the scenes that the game ships, the first of which it starts with.
    static std::vector<std::string> List();

    /// A new, empty, active object.
    Ref<SceneObject> Create(std::string objectName, Ref<SceneObject> parent = {});
    /// Copies an object and all below it. References among them point to the copies; others stay as they are.
    /// The copy is in its place before any hook runs; without `placement` it keeps the original's local values.
    Ref<SceneObject> Clone(const SceneObject& original, Ref<SceneObject> parent = {},
                           std::optional<Placement> placement = {});
    /// The same, telling `copies` what became of each part.
    Ref<SceneObject> Clone(const SceneObject& original, Ref<SceneObject> parent, std::optional<Placement> placement,
                           ReferenceMap& copies);
    /// The inert original that copies of the template `path` are made from. Throws a `DataError` when it is faulty.
    Ref<SceneObject> Prototype(const std::string& path);

    const std::vector<Ref<SceneObject>>& TopObjects() const { return root.Children(); }
    /// The object at a path from the top, such as "Map/Counter".
    Ref<SceneObject> Find(std::string_view path) const { return root.Find(path); }
    /// The first object of that name at any depth, active or not.
    Ref<SceneObject> FindByName(std::string_view objectName) const { return root.FindDescendant(objectName); }
    template <class T>
    Ref<T> FindFirst(Search search = Search::ActiveOnly) const {
        return root.GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        return root.GetComponentsInChildren<T>(search);
    }
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    Event<> Leaving;   ///< Before the open scene makes way for another.
    Event<> Loaded;    ///< After a new scene's create hooks, before its start hooks.
    Event<> Removing;  ///< Before the destroy hooks of a frame, while what is going still has all its components.

private:
    friend class Component;
    friend class Engine;
    friend class ObjectBuilder;
    friend class SceneObject;

    /// A new object under `parent`, for which no hook has run yet.
    SceneObject& Add(std::string objectName, SceneObject& parent);
    SceneObject& CopyTree(const SceneObject& original, SceneObject& parent, ReferenceMap& copies);
    void Broadcast(const std::function<void(Component&)>& hook);
    void ChangeIfAsked();
    void RemoveDestroyed();
    void NotifyDestroyed(SceneObject& object);
    void Free(SceneObject& object);
    void DestroyEverything();

    SceneObject root{"Scene"};         ///< Hidden parent of the objects at the top.
    SceneObject workshop{"Workshop"};  ///< Never active: holds the prototypes, and whatever is being built.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::map<std::string, Ref<SceneObject>> prototypes;
    std::vector<std::string> filesBeingBuilt;  ///< Outermost first, to catch a template that includes itself.

    std::vector<Ref<SceneObject>> destroyedObjects;
    std::vector<Ref<Component>> removedComponents;
    std::vector<Component*> affectedComponents;

    std::string name;
    double loadTime = 0;
    bool hasRunFirstHooks = false;
    std::shared_ptr<SceneLoad> pendingLoad;
};

}  // namespace Platform
