#pragma once

#include "analytics/events/event_handlers.h"

/// Each family of events in the terms of the live-ops service.
namespace Tallowick::Core::AnalyticsV2::Handlers {

class AdEventHandler_LiveOps final : public IAdsEventHandler {
public:
    explicit AdEventHandler_LiveOps(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    AdKind kind;
};

class StageEventHandler_LiveOps final : public IStageEventHandler {
public:
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo& stage) override;
};

class DesignEventHandler_LiveOps final : public IDesignEventHandler {
public:
    void SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) override;
};

class FunnelEventHandler_LiveOps final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class CustomEventHandler_LiveOps final : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) override;
};

class PaymentEventHandler_LiveOps final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

class ResourceEventHandler_LiveOps final : public IResourceEventHandler {
public:
    void Source(const ResourceInfo& earned) override;
    void Sink(const ResourceInfo& spent) override;
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
