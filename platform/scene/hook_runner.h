#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

/// Calls the start and per-frame hooks of the running components, in the order they began to run.
class HookRunner {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunStart();
    void RunUpdate() { updates.Run(); }
    void RunLateUpdate() { lateUpdates.Run(); }

private:
    /// The components that have one hook. They may come and go while it runs; a newcomer waits for the next pass.
    struct List {
        void (Component::*hook)();
        int Component::*place;
        std::vector<Component*> members{};  ///< One that left leaves a null until the next pass.
        bool hasGaps = false;

        void Add(Component& component);
        void Remove(Component& component);
        void Run();
    };

    std::vector<Ref<Component>> unstarted;
    List updates{&Component::OnUpdate, &Component::updatePlace};
    List lateUpdates{&Component::OnLateUpdate, &Component::lateUpdatePlace};
};

}  // namespace Platform
