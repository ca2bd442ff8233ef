#pragma once

#include "analytics/events/event_handlers.h"
#include "platform/services/game_metrics.h"

/// Each family of events in the terms of the game-metrics service.
namespace Tallowick::Core::AnalyticsV2::Handlers {

namespace GameMetricsHelper {

/// The service's kind of an ad's failure; what did not come from the mediation is `Unknown`.
GameMetrics::AdError GetAdError(const ErrorInfo& error);
GameMetrics::AdError _GetAdError_FromMediation(int errorCode);

}  // namespace GameMetricsHelper

/// For banners, interstitials and rewarded videos.
class AdEventHandler_GameMetrics : public IAdsEventHandler {
public:
    explicit AdEventHandler_GameMetrics(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    AdKind kind;
};
using InterstitialEventHandler_GameMetrics = AdEventHandlerOf<AdEventHandler_GameMetrics, AdKind::Interstitial>;
using RewardedEventHandler_GameMetrics = AdEventHandlerOf<AdEventHandler_GameMetrics, AdKind::Rewarded>;
using BannerEventHandler_GameMetrics = AdEventHandlerOf<AdEventHandler_GameMetrics, AdKind::Banner>;

/// The service knows no native ads, so they become design events.
class NativeAdEventHandler_GameMetrics final : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;
};

class StageEventHandler_GameMetrics final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo& stage) override;

    /// "world_2", of the game's ordinary kind, which the settings name.
    static std::string GetProgressionWorld(int worldId);
    static std::string GetProgressionStage(int stageId);
};

/// The words that the labels of the tutorial funnel are made of.
enum class EFunnelEventKey { FirstOpen, World, Level };

/// Reports the game's first stages as the steps of a tutorial.
class StageEventHandler_Funnel final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo&) override {}

    /// "World001_Level002_boss"
    static std::string MakeEventLog(const StageInfo& stage);
};

class DesignEventHandler_GameMetrics final : public IDesignEventHandler {
public:
    void SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) override;
};

class FunnelEventHandler_GameMetrics final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class PaymentEventHandler_GameMetrics final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

class ResourceEventHandler_GameMetrics final : public IResourceEventHandler {
public:
    void Source(const ResourceInfo& earned) override;
    void Sink(const ResourceInfo& spent) override;
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
