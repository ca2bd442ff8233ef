/*
 * Translates ad, stage, design, funnel, payment and resource events into calls on
 * `GameMetrics::Current()`. An ad event is narrowed by `ActionOf` to the steps the service is told
 * of, then logged and sent with its mapped type and error; a native ad's step becomes a
 * colon-separated design event instead. Stage events have two handlers: one sends progression
 * parts with an optional score, the other sends tutorial steps up to a stage limit in the
 * settings. Nothing is remembered between events but the ad kind given at construction.
 */
#include "analytics/handlers/game_metrics_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/handlers/handler_texts.h"
#include "platform/base/text_format.h"
#include "platform/services/game_metrics.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using AdAction = GameMetrics::AdAction;
using AdType = GameMetrics::AdType;
using Status = GameMetrics::ProgressionStatus;

/// Nothing for the steps that the service is not told of.
std::optional<AdAction> ActionOf(AdKind kind, AdOperation operation) {
    // Turns a condition on the ad's kind into an action or into nothing, so that one case can
    // serve several kinds.
    const auto when = [](bool isSent, AdAction action) { return isSent ? std::optional(action) : std::nullopt; };
    using enum AdOperation;
    switch (operation) {
        // Failing to load, to start or to show is one and the same action here, whatever the kind;
        // the cause travels separately in the event's error.
        case FailedToLoad:
        case FailedToStart:
        case FailedToShow: return AdAction::FailedShow;
        case Loaded: return AdAction::Loaded;
        case Show: return when(kind != AdKind::Banner, AdAction::Show);
        // An interstitial or a banner that completes gives nothing here, so `Send` drops it; for a
        // rewarded video the same step reports the reward.
        case Complete: return when(kind == AdKind::Rewarded, AdAction::RewardReceived);
        case FailedToComplete: return when(kind == AdKind::Rewarded, AdAction::FailedShow);
        case Click: return when(kind != AdKind::Rewarded, AdAction::Clicked);
        // Load, Prompt, Start and RevenuePaid end here. An operation added later is also silently
        // left out until it gets a case.
        default: return std::nullopt;
    }
}

// Every kind other than banner and rewarded counts as an interstitial, so a new kind would be
// reported as one unless it is added here.
AdType TypeOf(AdKind kind) {
    if (kind == AdKind::Banner) return AdType::Banner;
    return kind == AdKind::Rewarded ? AdType::RewardedVideo : AdType::Interstitial;
}

/// By `AdOperation`: a native ad's step is a design event of that name and the placement or the ad unit.
constexpr std::string_view kNativeAdEvents[] = {
    "NativeAd:Load:",     "NativeAd:FailedToLoad:",     "NativeAd:Loaded:", "NativeAd:Prompt:",
    "NativeAd:Start:",    "NativeAd:FailedToStart:",    "NativeAd:Show:",   "NativeAd:FailedToShow:",
    "NativeAd:Complete:", "NativeAd:FailedToComplete:", "NativeAd:Click:",  "NativeAd:RevenuePaid:",
};
// `NativeAdEventHandler_GameMetrics::Send` indexes the table by the operation without a range
// check, so an operation without a text must stop the build. Only the number of entries is
// compared; their order has to be kept by hand.
static_assert(std::size(kNativeAdEvents) == kEnumMembers<AdOperation>.size());

// Sends one to three parts in a fixed order: world, stage, state. A type of its own replaces the
// prefix from the settings: type "dungeon" with id 7 gives "dungeon_7", with no zeros added. Only
// a completed stage passes a score.
void SendProgression(Status status, const StageInfo& stage, std::optional<int> score = {}) {
    using Handler = StageEventHandler_GameMetrics;
    const auto typed = [](std::string_view type, int id) { return fmt::format("{}_{}", type, id); };
    std::vector<std::string> parts;
    // Without a world no placeholder is added, so the stage becomes the first part.
    if (stage.World) {
        parts.push_back(stage.World->Type ? typed(*stage.World->Type, stage.World->Id)
                                          : Handler::GetProgressionWorld(stage.World->Id));
    }
    parts.push_back(stage.Stage.Type ? typed(*stage.Stage.Type, stage.Stage.Id)
                                     : Handler::GetProgressionStage(stage.Stage.Id));
    if (stage.StateName) parts.emplace_back(*stage.StateName);
    GameMetrics::Current().SendProgressionEvent(status, parts, score);
}

// Stays silent when the settings are missing or the stage is past the last one of the funnel. The
// limit itself is included: with a last stage of 10, stage 10 is sent and stage 11 is not.
void SendTutorialStep(const StageInfo& stage, std::string_view label, EFunnelAction action) {
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    if (!settings || stage.Stage.Id > settings->AutoFunnelLastStage()) return;
    GameMetrics::Current().SendDesignEvent(FunnelText(EFunnelCategory::Tutorial, action, label));
}

void SendResource(GameMetrics::ResourceFlow flow, const ResourceInfo& info) {
    GameMetrics::Current().SendResourceEvent(flow, info.Currency, static_cast<float>(info.Amount), info.Placement,
                                             info.ItemId);
}

}  // namespace

// The code is looked up only when the mediation reported it, because the table below holds that
// source's numbers. The same number from elsewhere, such as 509, gives `Unknown` and not `NoFill`.
GameMetrics::AdError GameMetricsHelper::GetAdError(const ErrorInfo& error) {
    if (error.ErrorFromType != EErrorFromType::MediationSdk) return GameMetrics::AdError::Unknown;
    return _GetAdError_FromMediation(error.ErrorCode);
}

// Several codes may share one result: 1022, 1023, 1036 and 1037 all give `InvalidRequest`. A code
// without a case, such as 0, gives `Unknown`.
GameMetrics::AdError GameMetricsHelper::_GetAdError_FromMediation(int errorCode) {
    using enum GameMetrics::AdError;
    switch (errorCode) {
        case 508:
        case 510: return InternalError;
        case 509: return NoFill;
        case 520: return Offline;
        case 524:
        case 526: return UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return InvalidRequest;
        default: return Unknown;
    }
}

void AdEventHandler_GameMetrics::Send(const AdEvent& event) {
    // Revenue is only written to the log. Returning here keeps it from the service and from the
    // mapping below, which would drop it without a log line.
    if (event.Revenue) return LogAd(kind, "GameMetrics", event, fmt::format("adUnitId: {}", event.Subject));
    const std::optional<AdAction> action = ActionOf(kind, event.Operation);
    // A step without an action is neither logged nor sent, so its absence from the log is
    // expected.
    if (!action) return;
    LogAd(kind, "GameMetrics", event, AdDetails(event));

    GameMetrics& service = GameMetrics::Current();
    GameMetrics::AdEvent sent{*action, TypeOf(kind), AnalyticsSender::ADS_SDK_NAME, event.Subject};
    // Without an error the field keeps the default that the service's own type gives it.
    if (event.Error) sent.Error = GameMetricsHelper::GetAdError(*event.Error);
    if (kind == AdKind::Rewarded && action == AdAction::Show) {
        const std::string timer(event.Subject);
        service.StartTimer(timer);
        sent.Duration = service.StopTimer(timer);
    }
    service.SendAdEvent(sent);
}

// Unlike the other formats, every operation is sent, failures and revenue included. A Show with
// the subject "shop" becomes "NativeAd:Show:shop"; the error code goes to the log only, and the
// revenue's amount to neither.
void NativeAdEventHandler_GameMetrics::Send(const AdEvent& event) {
    LogAd(AdKind::NativeAd, "GameMetrics", event, AdSummary(event));
    GameMetrics::Current().SendDesignEvent(
        fmt::format("{}{}", kNativeAdEvents[static_cast<int>(event.Operation)], event.Subject));
}

void StageEventHandler_GameMetrics::StartStage(const StageInfo& stage) {
    SendProgression(Status::Start, stage);
}

void StageEventHandler_GameMetrics::CompleteStage(const StageInfo& stage, int score) {
    SendProgression(Status::Complete, stage, score);
}

void StageEventHandler_GameMetrics::FailStage(const StageInfo& stage) {
    SendProgression(Status::Fail, stage);
}

std::string StageEventHandler_GameMetrics::GetProgressionWorld(int worldId) {
    return fmt::format("{}_{}", StageNaming().Prefix_World(), worldId);
}

// With the prefix "stage", id 12 gives "stage_12"; the funnel's labels below pad their ids
// instead.
std::string StageEventHandler_GameMetrics::GetProgressionStage(int stageId) {
    return fmt::format("{}_{}", StageNaming().Prefix_Stage(), stageId);
}

void StageEventHandler_Funnel::StartStage(const StageInfo& stage) {
    // Stage 1 without a world, or in world 1, marks the first opening of the game. Only its start
    // gets that label: its end uses `MakeEventLog`, so the two steps of this stage have different
    // labels.
    const bool isFirst = stage.Stage.Id == 1 && (!stage.World || stage.World->Id == 1);
    SendTutorialStep(stage, isFirst ? std::string(EnumName(EFunnelEventKey::FirstOpen)) : MakeEventLog(stage),
                     EFunnelAction::Start);
}

void StageEventHandler_Funnel::CompleteStage(const StageInfo& stage, int) {
    SendTutorialStep(stage, MakeEventLog(stage), EFunnelAction::End);
}

// Ids are padded to three digits at least, so labels sort by number: 7 becomes "007", while 1234
// stays whole. A type replaces the default word: world 1 with a stage of type "bonus" and id 12
// gives "World001_bonus012".
std::string StageEventHandler_Funnel::MakeEventLog(const StageInfo& stage) {
    std::string label;
    if (stage.World) {
        label = fmt::format("{}{:03}_", stage.World->Type.value_or(EnumName(EFunnelEventKey::World)), stage.World->Id);
    }
    label += fmt::format("{}{:03}", stage.Stage.Type.value_or(EnumName(EFunnelEventKey::Level)), stage.Stage.Id);
    if (stage.StateName) label += fmt::format("_{}", *stage.StateName);
    return label;
}

// The names become one path: "Shop" and "Open" are sent as "Shop:Open". A missing value is passed
// on as missing, not as zero.
void DesignEventHandler_GameMetrics::SendEvent(std::span<const std::string_view> names,
                                               std::optional<float> eventValue) {
    GameMetrics::Current().SendDesignEvent(fmt::format("{}", fmt::join(names, ":")), eventValue);
}

void FunnelEventHandler_GameMetrics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                     std::string_view eventLog) {
    const std::string name = FunnelText(category, action, eventLog);
    Log::Info("[Tallowick.AnalyticsV2.Funnel.GameMetrics.SendFunnelEvent] {}", name);
    GameMetrics::Current().SendDesignEvent(name);
}

// The product's name is logged but not sent. The amount goes out as it came, whereas the live-ops
// handler divides it by 100.
void PaymentEventHandler_GameMetrics::Send(const PaymentInfo& payment) {
    LogPayment("PaymentEventHandler_GameMetrics", payment);
    GameMetrics::Current().SendBusinessEvent(payment.Currency, payment.Amount, payment.ItemType, payment.ItemId,
                                             payment.CartType);
}

void ResourceEventHandler_GameMetrics::Source(const ResourceInfo& earned) {
    SendResource(GameMetrics::ResourceFlow::Source, earned);
}

void ResourceEventHandler_GameMetrics::Sink(const ResourceInfo& spent) {
    SendResource(GameMetrics::ResourceFlow::Sink, spent);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
