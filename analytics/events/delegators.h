/*
 * Turns the app's calls into events and passes each to the handlers of its family. Each delegator
 * derives from EventDelegator, which owns the handlers, and its public methods pack their
 * arguments and call FanOut. That runs the handlers one after another on the caller's thread
 * before it returns. Before Init or after Release the list is empty and a fanned-out event goes
 * nowhere. The private overrides choose the handlers and are reached through the base class's
 * Init.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "analytics/events/event_delegator.h"

/// The families of events, as the rest of the app sends them.
namespace Tallowick::Core::AnalyticsV2 {

/// The life of the ads of one format.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    explicit AdsEventDelegator(AdKind kind) : kind(kind) {}

    // These methods differ only in the operation they name. They keep no state and check no order,
    // so a Complete without a Start is passed on as it is.
    void Load(std::string_view placement) { Send({AdOperation::Load, placement}); }
    void Loaded(std::string_view placement) { Send({AdOperation::Loaded, placement}); }
    void Prompt(std::string_view placement) { Send({AdOperation::Prompt, placement}); }
    void Start(std::string_view placement) { Send({AdOperation::Start, placement}); }
    void Show(std::string_view placement) { Send({AdOperation::Show, placement}); }
    void Complete(std::string_view placement) { Send({AdOperation::Complete, placement}); }
    // The second place of the event carries the ad unit's id here and in RevenuePaid, where the
    // other operations put the placement. A handler must look at the operation before it reads
    // that text.
    void Click(std::string_view adUnitId) { Send({AdOperation::Click, adUnitId}); }
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) {
        // The third place is for an error and the fourth for the revenue, so the nullptr keeps the
        // revenue out of the error's place.
        Send({AdOperation::RevenuePaid, adUnitId, nullptr, &info});
    }

    // The error goes along by address and belongs to the caller. A handler that needs it after the
    // call must copy it.
    void FailedToLoad(std::string_view placement, const ErrorInfo& error) {
        Send({AdOperation::FailedToLoad, placement, &error});
    }
    void FailedToStart(std::string_view placement, const ErrorInfo& error) {
        Send({AdOperation::FailedToStart, placement, &error});
    }
    void FailedToShow(std::string_view placement, const ErrorInfo& error) {
        Send({AdOperation::FailedToShow, placement, &error});
    }
    void FailedToComplete(std::string_view placement, const ErrorInfo& error) {
        Send({AdOperation::FailedToComplete, placement, &error});
    }

    // The overloads with separate values build an ErrorInfo in the braces and call the overload
    // above. The temporary lives until that call returns, which is long enough for the handlers to
    // read it through its address.
    void FailedToLoad(std::string_view placement, EErrorFromType source, int code, std::string text) {
        FailedToLoad(placement, {source, code, std::move(text)});
    }
    void FailedToStart(std::string_view placement, EErrorFromType source, int code) {
        // This form takes no text, so the error's text is left empty.
        FailedToStart(placement, {source, code, {}});
    }
    void FailedToShow(std::string_view placement, EErrorFromType source, int code, std::string text) {
        FailedToShow(placement, {source, code, std::move(text)});
    }
    void FailedToComplete(std::string_view placement, EErrorFromType source, int code, std::string text) {
        FailedToComplete(placement, {source, code, std::move(text)});
    }

private:
    void TryAddGameMetricsHandler() override;
    void TryAddEventAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddLiveOps() override;
    // The one way out for all ad events. The kind is not part of the event, as each handler class
    // was already chosen for one kind.
    void Send(const AdEvent& event) { FanOut(&IAdsEventHandler::Send, event); }

    // Read by the TryAdd methods during Init, so it has to be set at construction.
    AdKind kind;
};

// Gives each kind a type of its own that can be created without arguments, while code that serves
// all kinds can still take an AdsEventDelegator.
template <AdKind Kind>
class AdsEventDelegatorOf final : public AdsEventDelegator {
public:
    AdsEventDelegatorOf() : AdsEventDelegator(Kind) {}
};
using OpenAdEventDelegator = AdsEventDelegatorOf<AdKind::OpenAd>;
using InterstitialEventDelegator = AdsEventDelegatorOf<AdKind::Interstitial>;
using RewardedEventDelegator = AdsEventDelegatorOf<AdKind::Rewarded>;
using BannerEventDelegator = AdsEventDelegatorOf<AdKind::Banner>;
using NativeAdEventDelegator = AdsEventDelegatorOf<AdKind::NativeAd>;

/// The six ways to name a stage: `3`, `{1, 3}`, `{1, 3, "boss"}`, `{"dungeon", 3}`, `{"city", 1, "dungeon", 3}` and
/// `{"city", 1, "dungeon", 3, "boss"}`.
struct StageName : StageInfo {
    using Text = std::string_view;

    // The constructors are not explicit, so callers can write StartStage(3) or StartStage({1, 3}).
    // The empty first part means that the stage has no world.
    StageName(int stageId) : StageInfo{{}, {{}, stageId}, {}} {}
    StageName(Text stageType, int stageId) : StageInfo{{}, {stageType, stageId}, {}} {}
    // `{1, 3, "boss"}` becomes world 1 and stage 3, both with an empty type, and the state "boss".
    // Without the third value the state is absent, which differs from an empty text.
    StageName(int worldId, int stageId, std::optional<Text> stateName = {})
        : StageInfo{TypedId{{}, worldId}, {{}, stageId}, stateName} {}
    StageName(Text worldType, int worldId, Text stageType, int stageId, std::optional<Text> stateName = {})
        : StageInfo{TypedId{worldType, worldId}, {stageType, stageId}, stateName} {}
};

/// The start and the end of stages.
class StageEventDelegator final : public EventDelegator<IStageEventHandler> {
public:
    void StartStage(const StageName& stage) { FanOut(&IStageEventHandler::StartStage, stage); }
    // Only completion carries a score; it goes to the handlers unchanged.
    void CompleteStage(const StageName& stage, int score) { FanOut(&IStageEventHandler::CompleteStage, stage, score); }
    void FailStage(const StageName& stage) { FanOut(&IStageEventHandler::FailStage, stage); }

private:
    void TryAddGameMetricsHandler() override;
    void TryAddEventAnalyticsHandler() override;
    void TryAddAttribution() override;
    /// Only when the settings ask for it.
    void TryAddFunnel() override;
    void TryAddLiveOps() override;
};

/// Events under up to three categories: `SendEvent({"Shop", "Open"}, 3.5f)`.
class DesignEventDelegator final : public EventDelegator<IDesignEventHandler> {
public:
    void SendEvent(std::string_view eventName, std::optional<float> eventValue = {}) {
        // The braces matter: they select the overload that takes a list. Without them this method
        // would call itself without end.
        SendEvent({eventName}, eventValue);
    }
    void SendEvent(std::initializer_list<std::string_view> names, std::optional<float> eventValue = {}) {
        // The count is checked before the fan-out, so a list of the wrong length reaches no
        // handler. Four names are three categories and the event.
        if (names.size() < 1 || names.size() > 4) throw Error("A design event has one to four names");
        // The list's array belongs to the caller's expression, so a handler must copy the names it
        // wants to keep.
        FanOut(&IDesignEventHandler::SendEvent, names, eventValue);
    }

private:
    void TryAddGameMetricsHandler() override;
    void TryAddLiveOps() override;
};

/// The steps of a flow that users may drop out of.
class FunnelEventDelegator final : public EventDelegator<IFunnelEventHandler> {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) {
        FanOut(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
    }

private:
    void TryAddGameMetricsHandler() override;
    void TryAddLiveOps() override;
};

/// Events with any name and parameters.
class CustomEventDelegator final : public EventDelegator<ICustomEventHandler> {
public:
    /// With `useTwAPI` the event is also a row for the collection server: sent `immediately`, or in a batch.
    void Send(std::string_view eventName, std::vector<CustomEventStringParam> stringParams = {},
              std::vector<CustomEventLongParam> longParams = {}, std::vector<CustomEventDoubleParam> doubleParams = {},
              bool useTwAPI = false, bool immediately = false);

private:
    void TryAddEventAnalyticsHandler() override;
    void TryAddLiveOps() override;
};

/// Completed purchases.
class PaymentEventDelegator final : public EventDelegator<IPaymentEventHandler> {
public:
    // Runs the handlers before it returns, unlike SendAfterVerification, which comes back to this
    // method later from the main thread's queue.
    void Send(const PaymentInfo& payment) { FanOut(&IPaymentEventHandler::Send, payment); }
    /// Returns at once; the purchase is sent in the next frame.
    void SendAfterVerification(PaymentInfo payment);

private:
    void TryAddGameMetricsHandler() override;
    void TryAddEventAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddLiveOps() override;
};

/// Virtual currency coming in and going out.
class ResourceEventDelegator final : public EventDelegator<IResourceEventHandler> {
public:
    // The direction lies in the operation, not in the sign: the amount is passed on as given, so a
    // Sink of 50 arrives as 50, not as -50.
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        FanOut(&IResourceEventHandler::Source, ResourceInfo{currency, amount, placement, itemId});
    }
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        FanOut(&IResourceEventHandler::Sink, ResourceInfo{currency, amount, placement, itemId});
    }

private:
    void TryAddGameMetricsHandler() override;
    void TryAddEventAnalyticsHandler() override;
    void TryAddLiveOps() override;
};

/// What the user did with a notification.
class MobileNotificationEventDelegate final : public EventDelegator<IMobileNotificationEventHandler> {
public:
    void Send(std::string_view action, std::string_view placement) {
        FanOut(&IMobileNotificationEventHandler::Send, action, placement);
    }

private:
    // The only service added for this family; the other TryAdd methods keep their empty defaults.
    void TryAddEventAnalyticsHandler() override;
};

}  // namespace Tallowick::Core::AnalyticsV2
