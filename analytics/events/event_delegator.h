#pragma once

#include <memory>

#include "analytics/events/event_handlers.h"
#include "platform/base/names.h"

namespace Tallowick::Core::AnalyticsV2 {

/// The part of a delegator that is the same for every family of events.
class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    virtual void Init() = 0;
    virtual void Release() = 0;

protected:
    /// Whether the app runs under the id it was built for. A repackaged copy must not spoil the figures.
    static bool IsGenuineApp(std::string_view contractName);
};

/// Passes each event of one family to that family's handlers, one a service, in the order they were added.
template <class Handler>
class EventDelegator : public IEventDelegator {
public:
    /// A second call does nothing.
    void Init() final {
        if (std::exchange(isInited, true)) return;
        TryAddDummyHandler();
        if (!IsGenuineApp(TypeName<Handler>())) return;
        TryAddGameMetricsHandler();
        TryAddEventAnalyticsHandler();
        TryAddAttribution();
        TryAddFunnel();
        TryAddLiveOps();
    }

    void Release() final {
        handlers.clear();
        isInited = false;
    }

protected:
    // Each adds that service's handler, when the family has one. A family's events reach the services in this order.
    /// The stand-ins that only log; this game adds none of them.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameMetricsHandler() {}
    virtual void TryAddEventAnalyticsHandler() {}
    virtual void TryAddAttribution() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddLiveOps() {}

    template <class... Concrete>
    void Add() {
        (handlers.push_back(std::make_unique<Concrete>()), ...);
    }

    /// What a handler throws reaches the caller, and the handlers after it miss the event.
    void FanOut(auto operation, const auto&... arguments) {
        for (const std::unique_ptr<Handler>& handler : handlers) (*handler.*operation)(arguments...);
    }

private:
    std::vector<std::unique_ptr<Handler>> handlers;
    bool isInited = false;
};

}  // namespace Tallowick::Core::AnalyticsV2
