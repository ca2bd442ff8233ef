#pragma once

#include "analytics/attribution/attribution_event_settings.h"
#include "analytics/events/event_handlers.h"
#include "platform/services/attribution_service.h"

/// Milestones and revenues, which are what the attribution service measures campaigns by.
namespace Tallowick::Core::AnalyticsV2::Handlers {

namespace AttributionHelper {

/// The event carries the user's analytics id, when there is one.
void trackEvent(std::string eventToken, std::optional<float> revenue = {}, std::string currency = {});
void SendAttributionAdRevenue(const RevenuePaidInfo& info);
/// A value that the service hands back to our own callbacks with the event.
void _AddCallbackParam(AttributionService::TrackedEvent& event, const std::string& key, const std::string& value);
void _TrackEvent(const AttributionService::TrackedEvent& event);
/// Counts an interstitial or a rewarded video in the profile. Returns the new count of the format's impressions.
int CountImpression(AdKind kind);
/// The milestones that the impressions counted in the profile make: the count of all, and the format's.
std::array<std::pair<AnalyticsCommon::AttributionEventSettings::ESpecificValueStyle, int>, 2> ImpressionMilestones(
    AdKind kind, int ofFormat);

}  // namespace AttributionHelper

/// For banners, interstitials and rewarded videos.
class AdEventHandler_Attribution : public IAdsEventHandler {
public:
    explicit AdEventHandler_Attribution(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    /// Sends the milestone's event, when it has a token.
    void TrySendImpressionEvent(const AdEvent& event,
                                AnalyticsCommon::AttributionEventSettings::ESpecificValueStyle valueStyle,
                                int value) const;

    AdKind kind;
};
using InterstitialEventHandler_Attribution = AdEventHandlerOf<AdEventHandler_Attribution, AdKind::Interstitial>;
using RewardedEventHandler_Attribution = AdEventHandlerOf<AdEventHandler_Attribution, AdKind::Rewarded>;
using BannerEventHandler_Attribution = AdEventHandlerOf<AdEventHandler_Attribution, AdKind::Banner>;

class StageEventHandler_Attribution final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo&) override {}
};

class PaymentEventHandler_Attribution final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
