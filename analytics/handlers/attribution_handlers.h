#pragma once

#include "analytics/events/event_handlers.h"

/// Milestones and revenues, which are what the attribution service measures campaigns by.
namespace Tallowick::Core::AnalyticsV2::Handlers {

namespace AttributionHelper {

/// The event carries the user's analytics id, when there is one.
void trackEvent(std::string eventToken, std::optional<float> revenue = {}, std::string currency = {});
void SendAttributionAdRevenue(const RevenuePaidInfo& info);
/// Counts an interstitial or a rewarded video in the profile, and calls `reached` for each milestone that this makes.
void CountImpression(AdKind kind,
                     const std::function<void(std::string_view style, int count, const std::string& token)>& reached);

}  // namespace AttributionHelper

/// For banners, interstitials and rewarded videos.
class AdEventHandler_Attribution final : public IAdsEventHandler {
public:
    explicit AdEventHandler_Attribution(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    AdKind kind;
};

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
