#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Platform {

class Collider;
class SceneObject;
class Transform;
struct ComponentType;

/// A piece of behaviour or data on a scene object. The engine calls its hooks, and catches and logs what they throw.
///
/// A component that a scene file may name registers itself in its source file; see `RegisterComponent`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Lists the authored members, which are all that a clone takes over, and the methods that a button may name.
    virtual void Describe(Fields&) {}

    /// Once, inside the call that first makes the object active, when all fields of its scene or template are set.
    virtual void OnCreate() {}
    /// Whenever it begins to run: the object is active and the component enabled.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After everything has moved.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    // One of the object's colliders meets `other`, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return *transform; }
    const ComponentType& GetType() const { return *type; }

    // Shorthands for the same operations of the object and its transform.
    const std::string& Name() const;
    Vec3 Position() const;
    void SetActive(bool active) const;
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren() const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// A disabled component gets no per-frame hooks; its routines go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return isRunning; }
    /// Disables the component now, and removes it from its object at the end of the frame.
    void Remove();

    /// Runs the first step at once. The routine ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after `seconds` of game time, and never in this frame. It is a routine, and ends like one.
    RoutineHandle CallLater(float seconds, std::function<void()> action);
    /// The same for the method that `Describe` lists as `methodName`, which takes no argument. Throws when it lists
    /// none.
    RoutineHandle CallLater(float seconds, std::string_view methodName);
    /// Stops the calls of `methodName` that `CallLater` has waiting, or all the calls by name.
    void CancelCalls(std::string_view methodName);
    void CancelCalls();

private:
    friend class HookRunner;
    friend class RoutineRunner;
    friend class Scene;
    friend class SceneObject;

    enum class Life { Waiting, Creating, Created, Started, Destroyed };

    /// Calls whichever hooks bring it in line with its object's state and its own. They may change that again.
    void Reconcile();
    bool MayAct() const;
    void NotifyDestroyed();

    SceneObject* object = nullptr;
    Transform* transform = nullptr;
    const ComponentType* type = nullptr;
    Life life = Life::Waiting;
    bool isEnabled = true;
    bool isRunning = false;
    bool isRemoved = false;
    int routineCount = 0;
    std::vector<std::pair<std::string, RoutineHandle>> namedCalls;  ///< Waiting, or ended since the last call by name.
    int updatePlace = -1;  ///< Its places in the hook runner's lists, while it is in them.
    int lateUpdatePlace = -1;
};

}  // namespace Platform
