/*
 * Takes a component that begins to run through a waiting list, where it gets its start hook, and
 * on to the per-frame lists that its type needs. One that started earlier goes straight to those.
 */
#include "platform/scene/hook_runner.h"

#include "platform/base/log.h"
#include "platform/scene/component_type.h"

namespace Platform {

void HookRunner::Add(Component& component) {
    if (component.life != Component::Life::Started) {
        unstarted.emplace_back(component);
        return;
    }
    if (component.type->HasUpdate) updates.Add(component);
    if (component.type->HasLateUpdate) lateUpdates.Add(component);
}

void HookRunner::Remove(Component& component) {
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void HookRunner::RunStart() {
    // The list grows as start hooks switch on further components, which start in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A component switched off and on before its start may be listed twice; the second entry
        // finds it started and is skipped.
        if (!component || !component->isRunning || component->life != Component::Life::Created) continue;
        // Must come before `Add`, which would otherwise put it back among the unstarted.
        component->life = Component::Life::Started;
        Add(*component);
        Guarded([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void HookRunner::List::Add(Component& component) {
    component.*place = static_cast<int>(members.size());
    members.push_back(&component);
}

void HookRunner::List::Remove(Component& component) {
    if (component.*place < 0) return;
    // Erasing here would shift the places of later members and upset a pass under way.
    members[std::exchange(component.*place, -1)] = nullptr;
    hasGaps = true;
}

void HookRunner::List::Run() {
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        // After [A, null, C] closes up, the place of C goes from 2 to 1.
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->*place = static_cast<int>(i);
    }
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) Guarded([&] { (component->*hook)(); });
    }
}

}  // namespace Platform
