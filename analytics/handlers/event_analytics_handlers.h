#pragma once

#include "analytics/events/event_handlers.h"

/// Each family of events in the terms of the event-analytics service.
namespace Tallowick::Core::AnalyticsV2::Handlers {

/// The events of our own; the names are what is sent.
enum class EAnalyticsEvent {
    ad_interstitial,
    ad_rewarded,
    ad_banner,
    ad_impression_invalid,
    ad_native,
    ad_openad,
    level_start,
    level_end,
    tutorial_complete,
    earn_virtual_currency,
    spend_virtual_currency
};
/// What is sent for each `AdOperation`, in the same order.
enum class EAnalyticsAction {
    load,
    fail_load,
    loaded,
    prompt,
    start,
    fail_start,
    show,
    fail_show,
    complete,
    fail_complete,
    click,
    revenue_paid
};

namespace EventAnalyticsHelper {

/// Adds the user properties and sends the event. Until the service is known to be ready, it is dropped.
void LogEvent(std::string_view eventName, Json::Object parameters);
void RevenuePaid(const RevenuePaidInfo& info);
/// Reports an interstitial's or a rewarded video's revenue that came from a unit that is not ours.
void SendInvalidUnitIdEvent(AdKind kind, const RevenuePaidInfo& info);

}  // namespace EventAnalyticsHelper

class AdEventHandler_EventAnalytics final : public IAdsEventHandler {
public:
    explicit AdEventHandler_EventAnalytics(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    AdKind kind;
};

class StageEventHandler_EventAnalytics final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo& stage) override;

private:
    void SendEndEvent(const StageInfo& stage, bool isComplete) const;

    DateTime startTime = Time::LocalNow();
    Json::Object lastStarted;  ///< The parameters that named the stage.
};

class CustomEventHandler_EventAnalytics final : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) override;
};

class PaymentEventHandler_EventAnalytics final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
    void SendSubscription(std::string_view currency, float price, std::string_view productId) override;
};

class ResourceEventHandler_EventAnalytics final : public IResourceEventHandler {
public:
    void Source(const ResourceInfo& earned) override;
    void Sink(const ResourceInfo& spent) override;
};

/// The service reports notifications by itself.
class MobileNotificationEventHandler_EventAnalytics final : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view, std::string_view) override {}
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
