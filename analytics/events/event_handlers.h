#pragma once

#include <span>

#include "analytics/events/event_records.h"

/// What a service implements to receive one family of events.
namespace Tallowick::Core::AnalyticsV2 {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IAdsEventHandler : public IEventHandler {
public:
    virtual void Send(const AdEvent& event) = 0;
};

/// One service's handler of the ads of one format, as the delegators know it: by the format's name.
template <class Handler, AdKind Kind>
class AdEventHandlerOf final : public Handler {
public:
    AdEventHandlerOf() : Handler(Kind) {}
};

class IStageEventHandler : public IEventHandler {
public:
    virtual void StartStage(const StageInfo& stage) = 0;
    virtual void CompleteStage(const StageInfo& stage, int score) = 0;
    virtual void FailStage(const StageInfo& stage) = 0;
};

class IDesignEventHandler : public IEventHandler {
public:
    /// `names` holds up to three categories, the widest first, and then the event's name.
    virtual void SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) = 0;
};

class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) = 0;
};

class ICustomEventHandler : public IEventHandler {
public:
    virtual void SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) = 0;
};

class IPaymentEventHandler : public IEventHandler {
public:
    virtual void Send(const PaymentInfo& payment) = 0;
    /// Most services have no such event.
    virtual void SendSubscription(std::string_view /*currency*/, float /*price*/, std::string_view /*productId*/) {}
};

class IResourceEventHandler : public IEventHandler {
public:
    virtual void Source(const ResourceInfo& earned) = 0;
    virtual void Sink(const ResourceInfo& spent) = 0;
};

class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(std::string_view action, std::string_view placement) = 0;
};

}  // namespace Tallowick::Core::AnalyticsV2
