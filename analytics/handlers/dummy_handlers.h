/*
 * Declares a logging handler for each event family, so callers can use the handler interfaces with
 * no service behind them. The ad handler is written once for all formats, and AdEventHandlerOf
 * turns it into one default-constructible type per format; the other handlers hold no state. Show
 * events of interstitials and rewarded videos also raise the impression counts in the user's
 * profile.
 */
#pragma once

#include "analytics/attribution/attribution_event_settings.h"
#include "analytics/events/event_handlers.h"

/// Stand-ins that write each event to the log and send nothing. No delegator of this game adds them.
namespace Tallowick::Core::AnalyticsV2::Handlers {

// Left open to derivation because AdEventHandlerOf inherits from it to fix the format.
class AdEventHandler_Dummy : public IAdsEventHandler {
public:
    explicit AdEventHandler_Dummy(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    /// Tells of the milestone's token, when it has one, and sends nothing.
    void TrySendImpressionEvent(AnalyticsCommon::AttributionEventSettings::ESpecificValueStyle valueStyle,
                                int value) const;

    // Picks the log label and decides whether a show is counted; set once at construction.
    AdKind kind;
};
using OpenAdEventHandler_Dummy = AdEventHandlerOf<AdEventHandler_Dummy, AdKind::OpenAd>;
using InterstitialEventHandler_Dummy = AdEventHandlerOf<AdEventHandler_Dummy, AdKind::Interstitial>;
using RewardedEventHandler_Dummy = AdEventHandlerOf<AdEventHandler_Dummy, AdKind::Rewarded>;
using BannerEventHanlder_Dummy = AdEventHandlerOf<AdEventHandler_Dummy, AdKind::Banner>;
using NativeAdEventHandler_Dummy = AdEventHandlerOf<AdEventHandler_Dummy, AdKind::NativeAd>;

class StageEventHandler_Dummy final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    // Unlike the attribution handler, this one reports failures too.
    void FailStage(const StageInfo& stage) override;
};

class DesignEventHandler_Dummy final : public IDesignEventHandler {
public:
    void SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) override;
};

class FunnelEventHandler_Dummy final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class CustomEventHandler_Dummy final : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) override;
};

class PaymentEventHandler_Dummy final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
    // Replaces the interface's empty default, so subscriptions show up in the log as well.
    void SendSubscription(std::string_view currency, float price, std::string_view productId) override;
};

class ResourceEventHandler_Dummy final : public IResourceEventHandler {
public:
    void Source(const ResourceInfo& earned) override;
    void Sink(const ResourceInfo& spent) override;
};

class MobileNotificationEventHandler_Dummy final : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view action, std::string_view placement) override;
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
