/*
 * Declares the handlers that pass each family of events on to the live-ops service. One ad class
 * serves four formats, told apart by the kind that its aliases fix at compile time. The other
 * handlers hold no data of their own, so what they send depends on the event, the settings and,
 * for design events, a stored count.
 */
#pragma once

#include "analytics/events/event_handlers.h"

/// Each family of events in the terms of the live-ops service.
namespace Tallowick::Core::AnalyticsV2::Handlers {

/// For all formats but native ads.
class AdEventHandler_LiveOps : public IAdsEventHandler {
public:
    explicit AdEventHandler_LiveOps(AdKind kind) : kind(kind) {}
    void Send(const AdEvent& event) override;

private:
    // Chooses the event's name, which step counts as an impression and whether user properties are
    // added. It is set by the constructor and not changed afterwards.
    AdKind kind;
};
using OpenAdEventHandler_LiveOps = AdEventHandlerOf<AdEventHandler_LiveOps, AdKind::OpenAd>;
using InterstitialEventHandler_LiveOps = AdEventHandlerOf<AdEventHandler_LiveOps, AdKind::Interstitial>;
using RewardedEventHandler_LiveOps = AdEventHandlerOf<AdEventHandler_LiveOps, AdKind::Rewarded>;
using BannerEventHandler_LiveOps = AdEventHandlerOf<AdEventHandler_LiveOps, AdKind::Banner>;

class StageEventHandler_LiveOps final : public IStageEventHandler {
public:
    // The start and the failure are sent without a value; only completion adds the score, as text.
    void StartStage(const StageInfo& stage) override;
    void CompleteStage(const StageInfo& stage, int score) override;
    void FailStage(const StageInfo& stage) override;
};

class DesignEventHandler_LiveOps final : public IDesignEventHandler {
public:
    // The parameters' keys.
    static constexpr std::string_view KEY_CALL_COUNT = "call_cnt";  ///< How often the event was sent before.
    // Filled only when there are at least two names, and then equal to the name the event is sent
    // under.
    static constexpr std::string_view KEY_CATEGORY_MAIN = "category_main";
    static constexpr std::string_view KEY_CATEGORY_SUB_1 = "category_sub_1";
    // The last category there is. With the event's own name after it, this limits a design event
    // to four names.
    static constexpr std::string_view KEY_CATEGORY_SUB_2 = "category_sub_2";
    static constexpr std::string_view KEY_EVENT_NAME = "event_name";
    // Left out when the event has no value, so a missing key differs from a value of zero.
    static constexpr std::string_view KEY_EVENT_VALUE = "event_value";

    // `names` must not be empty, because its first and last entries are read unconditionally.
    void SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) override;
};

class FunnelEventHandler_LiveOps final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class CustomEventHandler_LiveOps final : public ICustomEventHandler {
public:
    // Values of every type are converted to text before they are sent.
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
