#pragma once

#include "analytics/events/event_handlers.h"

/// Each family of events in the terms of the game-metrics service.
namespace Tallowick::Core::AnalyticsV2::Handlers {

/// For banners, interstitials and rewarded videos.
class AdEventHandler_GameMetrics final : public IAdsEventHandler {
public:
    explicit AdEventHandler_GameMetrics(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    AdKind kind;
};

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
};

/// Reports the game's first stages as the steps of a tutorial.
class StageEventHandler_Funnel final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo&) override {}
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
