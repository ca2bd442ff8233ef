#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace Platform {

/// Layers run from 0 to 31; a mask has one bit for each.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Whether a new parent leaves an object where it stands in the world, or takes it along with its local values.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, All };

/// A named thing in the scene, with a transform, components and children. The scene owns it; hold it by `Ref`.
class SceneObject : public Referable {
public:
    std::string Name;
    int Layer = 0;

    /// Use `Scene::Create` or a template.
    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    Transform& GetTransform() const { return transform; }
    Vec3 Position() const { return transform.Position(); }
    /// "/Map/Counter/Pile", for messages.
    std::string Path() const;

    /// The object's own switch. It counts only while every parent is on as well.
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Runs the hooks of everything this switches on or off before it returns, in hierarchy order.
    void SetActive(bool active);

    /// Deactivates the object for good. It and its children go, and references to them empty, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }
    /// Lets this object, which moves to the top of the hierarchy, live through changes of scene.
    void KeepAcrossScenes();

    /// Empty for an object at the top.
    Ref<SceneObject> Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes it the last child of `newParent`. Throws when that is the object itself or lies below it.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// Loop over a copy when the loop adds, moves or reorders children.
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsInside(const SceneObject& ancestor) const;
    /// Follows a path of names such as "Zone/Ring" or "../Pile". Inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Differs from its last value when an object in or below this one was added, removed, reordered, switched on or
    /// off, or gained or lost a component. It lets a cache of the hierarchy know when to look again.
    std::uint32_t StructureVersion() const { return structureVersion; }

    /// Adds a component. `setUp(component)` sets its fields before any hook runs.
    template <class T>
    Ref<T> AddComponent(std::invocable<T&> auto setUp) {
        T& component = static_cast<T&>(Attach(kComponentType<T>));
        setUp(component);
        static_cast<Component&>(component).Reconcile();
        return component;
    }
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // `T` is a component class or an interface. Searches go depth first, and begin with the object itself.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = Match<T>(*component)) return {found, component->GetHandle()};
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->Suits(search)) found = (*child)->GetComponentInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

private:
    friend class Scene;
    friend class ObjectBuilder;

    template <class T>
    static T* Match(Component& component) {
        return component.isRemoved ? nullptr : dynamic_cast<T*>(&component);
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component)) found.emplace_back(match, component->GetHandle());
        }
        for (const Ref<SceneObject>& child : children) {
            if (child->Suits(search)) child->Collect(found, search);
        }
    }
    bool Suits(Search search) const { return !isDestroyed && (isActive || search == Search::All); }

    /// Adds a component and runs no hook.
    Component& Attach(const ComponentType& type);
    /// Moves to the end of another parent's children, or out of the hierarchy, and runs no hook.
    void Link(SceneObject* newParent);
    void NoteStructureChange();
    /// Brings the flags of this object and those below it up to date, then runs the hooks that this calls for.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    mutable Transform transform{*this};
    SceneObject* parent = nullptr;  ///< For an object at the top, the scene's hidden root.
    std::vector<Ref<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::size_t place = 0;  ///< In the scene's list of owned objects.
    std::uint32_t structureVersion = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDestroyed = false;
    bool isKept = false;
};

inline const std::string& Component::Name() const {
    return object->Name;
}
inline Vec3 Component::Position() const {
    return transform->Position();
}
inline void Component::SetActive(bool active) const {
    object->SetActive(active);
}
template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren() const {
    return object->GetComponentInChildren<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object->GetComponentInParent<T>();
}

}  // namespace Platform
