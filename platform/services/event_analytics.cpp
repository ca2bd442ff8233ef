/*
 * Turns analytics calls into journal entries, each with a "call" key that tells its kind. Only the
 * dependency check answers its caller, through a task on the main thread.
 */
#include "platform/services/event_analytics.h"

#include "platform/base/fields.h"
#include "platform/scene/shorthands.h"

namespace Platform {

void EventAnalytics::CheckDependencies(std::function<void(int)> done) {
    // The status is copied when the check is asked for, so changing `DependencyStatus` afterwards
    // affects later checks only.
    if (!IsSilent) Engine::Current().MainThread()->Post(std::bind_front(std::move(done), DependencyStatus));
}

void EventAnalytics::LogEvent(std::string_view name, Json::Object parameters) {
    journal.Record(Json::Object{{"call", "event"}, {"name", name}, {"parameters", std::move(parameters)}});
}

void EventAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    journal.Record(Json::Object{{"call", "user_property"}, {"name", name}, {"value", value}});
}

void EventAnalytics::AppendCrashLog(std::string_view text) {
    journal.Record(Json::Object{{"call", "crash_log"}, {"text", text}});
}

void EventAnalytics::ReportTrace(std::string_view name, const Trace& trace) {
    // The end is the moment of this call: a trace begun at 2.0 and reported at 3.25 real seconds
    // gives 1250.
    journal.Record(Json::Object{{"call", "trace"},
                                {"name", name},
                                {"milliseconds", std::llround((Time::Real() - trace.StartTime) * 1000)},
                                {"attributes", trace.Attributes},
                                {"metrics", ToJson(trace.Metrics)}});
}

}  // namespace Platform
