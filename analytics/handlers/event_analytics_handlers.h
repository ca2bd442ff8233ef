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
/// The parameters' keys.
enum class EAnalyticsParamKey {
    action,
    placement,
    is_first,
    world_id,
    stage_id,
    stage_state,
    fail,
    success,
    timespent,
    virtual_currency_name,
    item_name,
    value,
    fail_platform,
    fail_code
};

namespace EventAnalyticsHelper {

/// Adds the user properties and sends the event. Until the service is known to be ready, it is dropped.
void LogEvent(std::string_view eventName, Json::Object parameters);
/// `isFirst` is 1 until the format has been shown once.
void SendEvent(EAnalyticsEvent event, EAnalyticsAction action, std::string_view placement, int isFirst);
/// Where the failure came from and its code; its text stays here.
void SendFailEvent(EAnalyticsEvent event, EAnalyticsAction action, std::string_view placement, const ErrorInfo& error);
void RevenuePaid(const RevenuePaidInfo& info);
/// Reports an interstitial's or a rewarded video's revenue that came from a unit that is not ours.
void SendInvalidUnitIdEvent(AdKind kind, const RevenuePaidInfo& info);

}  // namespace EventAnalyticsHelper

/// Of every format; each has a name of its own below.
class AdEventHandler_EventAnalytics : public IAdsEventHandler {
public:
    explicit AdEventHandler_EventAnalytics(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

    /// Until the first show of the format, in this installation.
    bool IsFirst() const;
    void SetIsFirst(bool isFirst) const;

private:
    AdKind kind;
};
using OpenAdEventHandler_EventAnalytics = AdEventHandlerOf<AdEventHandler_EventAnalytics, AdKind::OpenAd>;
using InterstitialEventHandler_EventAnalytics = AdEventHandlerOf<AdEventHandler_EventAnalytics, AdKind::Interstitial>;
using RewardedEventHandler_EventAnalytics = AdEventHandlerOf<AdEventHandler_EventAnalytics, AdKind::Rewarded>;
using BannerEventHandler_EventAnalytics = AdEventHandlerOf<AdEventHandler_EventAnalytics, AdKind::Banner>;
using NativeAdEventHandler_EventAnalytics = AdEventHandlerOf<AdEventHandler_EventAnalytics, AdKind::NativeAd>;

class StageEventHandler_EventAnalytics final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo& stage) override;

    /// "dungeon_007": the id has three digits at least.
    static std::string TypeIdToStr(std::string_view type, int id);
    /// Of the game's ordinary kind, which the settings name.
    static std::string DefaultWorldStr(int worldId);
    static std::string DefaultStageStr(int stageId);

private:
    void SendStartEvent(const std::string& world, const std::string& stage, std::string_view stateName);
    /// Measures the time from the start when it was of the same stage.
    void SendEndEvent(const std::string& world, const std::string& stage, std::string_view stateName,
                      bool isComplete) const;

    DateTime _startTime = Time::LocalNow();
    // The last stage that was started.
    std::string _lastStage;
    std::string _lastWorld;
    std::string _lastStateName;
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

private:
    static void SendEventAnalyticsEvent(EAnalyticsEvent event, const ResourceInfo& info);
};

/// The service reports notifications by itself.
class MobileNotificationEventHandler_EventAnalytics final : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view, std::string_view) override {}
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
