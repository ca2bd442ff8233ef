#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <list>
#include <memory>

#include "platform/base/log.h"
#include "platform/base/ref.h"

namespace Platform {

/// Names one subscription to one event. The default value names none.
enum class Subscription : std::uint32_t {};

namespace Detail {

inline std::atomic<int> subscriptionCount = 0;

/// Counts the subscriptions that events hold, for `SubscriptionCount`.
struct SubscriptionCounter {
    SubscriptionCounter() { ++subscriptionCount; }
    SubscriptionCounter(const SubscriptionCounter&) { ++subscriptionCount; }
    SubscriptionCounter& operator=(const SubscriptionCounter&) = default;
    ~SubscriptionCounter() { --subscriptionCount; }
};

}  // namespace Detail

/// The subscriptions that all events hold, with those whose owners have gone and are not yet dropped: a number that
/// grows with play tells of a leak.
inline int SubscriptionCount() {
    return Detail::subscriptionCount;
}

/// A notification with any number of listeners, called in the order they subscribed.
///
/// A subscription ends with its owner. While the event is raised, listeners may subscribe (they hear the next raise),
/// unsubscribe, raise it again, destroy it or throw; none of that disturbs the others.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `listener` takes the event's arguments, or none at all.
    template <class Listener>
    Subscription Subscribe(Ref<const Referable> owner, Listener listener) {
        if (!state) state = std::make_shared<State>();
        state->Prune();
        Entry& entry = state->entries.emplace_back(Entry{Subscription{++state->lastId}, owner.GetHandle(), {}});
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            entry.listener = std::move(listener);
        } else {
            entry.listener = [listener = std::move(listener)](const Args&...) mutable { listener(); };
        }
        return entry.id;
    }

    /// Subscribes a method of the owner: `OnUpgrade.Subscribe(this, &Player::UpdateStats)`.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(Ref<const Referable>(owner), std::bind_front(method, owner));
    }

    void Unsubscribe(Subscription id) {
        DropIf([&](const Entry& entry) { return entry.id == id; });
    }
    void UnsubscribeAll(Ref<const Referable> owner) {
        DropIf([&](const Entry& entry) { return entry.owner == owner.GetHandle(); });
    }
    void Clear() {
        DropIf([](const Entry&) { return true; });
    }

    int ListenerCount() const {
        return state ? static_cast<int>(std::ranges::count_if(state->entries, &Entry::IsAlive)) : 0;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<State> raised = state;
        if (!raised) return;
        ++raised->raiseDepth;
        auto entry = raised->entries.begin();
        for (std::size_t left = raised->entries.size(); left > 0; --left, ++entry) {
            if (entry->IsAlive()) Guarded([&] { entry->listener(args...); });
        }
        --raised->raiseDepth;
        raised->Prune();
    }

private:
    struct Entry {
        Subscription id;
        Handle owner;
        std::function<void(Args...)> listener;
        [[no_unique_address]] Detail::SubscriptionCounter counted;

        bool IsAlive() const { return owner.IsAlive(); }
    };

    struct State {
        std::list<Entry> entries;
        std::uint32_t lastId = 0;
        int raiseDepth = 0;

        void Prune() {
            if (raiseDepth == 0) entries.remove_if(std::not_fn(&Entry::IsAlive));
        }
    };

    template <class Test>
    void DropIf(Test test) {
        if (!state) return;
        for (Entry& entry : state->entries) {
            if (test(entry)) entry.owner = {};
        }
        state->Prune();
    }

    std::shared_ptr<State> state;  ///< Made by the first subscription; shared with the raises under way.
};

}  // namespace Platform
