/*
 * Writes game events to the journal and keeps stopwatches by key. The event calls add their
 * optional values only when present and do not depend on `Start`. The stopwatches stay in memory:
 * starting, pausing and stopping them writes nothing, and `StopTimer` hands the total to the
 * caller, who has to report it.
 */
#include "platform/services/game_metrics.h"

#include "platform/base/fields.h"
#include "platform/scene/shorthands.h"

namespace Platform {

void GameMetrics::Start() {
    // Sets the flag and tests its old value in one step, so only the first call is recorded.
    // `UseBuildNumber` must therefore be set before that call.
    if (std::exchange(isStarted, true)) return;
    journal.Record(Json::Object{{"call", "start"}, {"use_build_number", UseBuildNumber}});
}

void GameMetrics::SubscribeToAdImpressions() {
    journal.Record(Json::Object{{"call", "subscribe_to_ad_impressions"}});
}

void GameMetrics::SetCustomDimension1(std::string_view value) {
    journal.Record(Json::Object{{"call", "custom_dimension_1"}, {"value", value}});
}

void GameMetrics::RequestTrackingPermission(Ref<ITrackingListener> listener) {
    journal.Record(Json::Object{{"call", "request_tracking_permission"}});
    Engine::Current().MainThread()->Post([listener] {
        // The reference is tested when the task runs, so a request without a listener is still
        // recorded but gets no answer.
        if (listener) listener->GameMetricsATTListenerNotDetermined();
    });
}

void GameMetrics::SendAdEvent(const AdEvent& event) {
    Json::Object call{{"call", "ad"},
                      {"action", EnumName(event.Action)},
                      {"type", EnumName(event.Type)},
                      {"sdk", event.SdkName},
                      {"placement", event.Placement}};
    if (event.Error) call["error"] = EnumName(*event.Error);
    if (event.Duration) call["duration"] = *event.Duration;
    journal.Record(std::move(call));
}

void GameMetrics::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                       std::optional<int> score) {
    Json::Object call{{"call", "progression"}, {"status", EnumName(status)}, {"parts", ToJson(parts)}};
    // A score of 0 is written; only an absent one leaves the key out.
    if (score) call["score"] = *score;
    journal.Record(std::move(call));
}

void GameMetrics::SendDesignEvent(std::string_view name, std::optional<float> value) {
    Json::Object call{{"call", "design"}, {"name", name}};
    if (value) call["value"] = *value;
    journal.Record(std::move(call));
}

void GameMetrics::SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                    std::string_view itemType, std::string_view itemId) {
    journal.Record(Json::Object{{"call", "resource"},
                                {"flow", EnumName(flow)},
                                {"currency", currency},
                                {"amount", amount},
                                {"item_type", itemType},
                                {"item_id", itemId}});
}

void GameMetrics::SendBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                    std::string_view itemId, std::string_view cartType) {
    journal.Record(Json::Object{{"call", "business"},
                                {"currency", currency},
                                {"amount", amount},
                                {"item_type", itemType},
                                {"item_id", itemId},
                                {"cart_type", cartType}});
}

void GameMetrics::StartTimer(const std::string& key) {
    // Replaces whatever the key held, so starting a running or paused timer again begins from
    // zero.
    timers[key] = {.runningSince = Time::Real()};
}

void GameMetrics::SetTimerPaused(const std::string& key, bool paused) {
    const auto found = timers.find(key);
    if (found == timers.end()) return;
    Timer& timer = found->second;
    // Banks the stretch since the last start or resume. A timer already paused has no such
    // stretch, so pausing it twice adds nothing.
    if (timer.runningSince) timer.counted += Time::Real() - *timer.runningSince;
    // Resuming a timer that is already running loses no time either, as its stretch was banked
    // just above and a new one begins here.
    timer.runningSince = paused ? std::nullopt : std::optional(Time::Real());
}

std::int64_t GameMetrics::StopTimer(const std::string& key) {
    // Pausing first banks the last stretch, so `counted` holds the whole time. Started at 10,
    // paused at 12.5, resumed at 20 and stopped at 21, a timer has 2.5 + 1 seconds and returns
    // 3500.
    SetTimerPaused(key, true);
    // Taking the entry out makes a second stop of the same key return 0.
    const auto timer = timers.extract(key);
    return timer ? std::llround(timer.mapped().counted * 1000) : 0;
}

}  // namespace Platform
