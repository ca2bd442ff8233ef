#pragma once

#include <functional>

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// The service that takes named events, crash logs and timing traces. Its journal is "event_analytics".
class EventAnalytics {
public:
    /// The name of the service's own event for a paid ad impression.
    static constexpr std::string_view kAdImpressionEvent = "ad_impression";
    /// The status of a dependency check that found everything.
    static constexpr int kAvailable = 0;

    /// A stretch of time being measured, and what is known about it.
    struct Trace {
        double StartTime = 0;  ///< Real seconds.
        Json::Object Attributes;
        OrderedMap<std::string, std::int64_t> Metrics;
    };

    static EventAnalytics& Current() { return Engine::Local<EventAnalytics>(); }
    virtual ~EventAnalytics() = default;

    /// Calls `done` with a status in the next frame.
    virtual void CheckDependencies(std::function<void(int status)> done);
    /// Parameters are texts, integers and reals.
    virtual void LogEvent(std::string_view name, Json::Object parameters);
    virtual void SetUserProperty(std::string_view name, std::string_view value);
    /// Adds to what would be sent along with a crash report.
    virtual void AppendCrashLog(std::string_view text);
    /// Reports a trace that ends now.
    virtual void ReportTrace(std::string_view name, const Trace& trace);

    int DependencyStatus = kAvailable;  ///< What the check answers.
    bool IsSilent = false;              ///< The check never answers.
    bool CanTrace = true;

private:
    ServiceJournal journal{"event_analytics"};
};

}  // namespace Platform
