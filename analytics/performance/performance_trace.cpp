#include "analytics/performance/performance_trace.h"

#include <map>

#include "platform/scene/shorthands.h"
#include "platform/services/event_analytics.h"

namespace Tallowick {

using namespace Platform;

namespace {

constexpr std::string_view kHint = "Performance monitoring may not be initialized.";

/// Empty when the service could not give one.
using Trace = std::optional<EventAnalytics::Trace>;

std::map<std::string, Trace>& Traces() {
    struct State {
        std::map<std::string, Trace> traceInstances;
    };
    return Engine::Local<State>().traceInstances;
}

Trace NewTrace() {
    if (CurrentDevice().Kind != RuntimePlatform::Android) {
        Log::Warning("Performance monitoring is only supported on Android.");
    } else if (!EventAnalytics::Current().CanTrace) {
        Log::Warning("Performance monitoring is not available: the service has no traces.");
    } else {
        return EventAnalytics::Trace();
    }
    return std::nullopt;
}

Trace* FindOrWarn(const std::string& traceName) {
    const auto found = Traces().find(traceName);
    if (found != Traces().end()) return &found->second;
    Log::Warning("Trace '{}' does not exist.", traceName);
    return nullptr;
}

}  // namespace

void PerformanceTrace::StartTrace(const std::string& traceName) {
    if (!Traces().contains(traceName)) Traces()[traceName] = NewTrace();
    Trace& trace = Traces()[traceName];
    if (!trace) return Log::Warning("Trace '{}' could not be started. {}", traceName, kHint);
    trace->StartTime = Time::Real();
}

void PerformanceTrace::StopTrace(const std::string& traceName) {
    const Trace* trace = FindOrWarn(traceName);
    if (!trace) return;
    if (*trace) {
        EventAnalytics::Current().ReportTrace(traceName, **trace);
    } else {
        Log::Warning("Trace '{}' could not be stopped. {}", traceName, kHint);
    }
    Traces().erase(traceName);
}

void PerformanceTrace::CancelTrace(const std::string& traceName) {
    if (FindOrWarn(traceName)) Traces().erase(traceName);
}

void PerformanceTrace::PutAttribute(const std::string& traceName, const std::string& key, const std::string& value) {
    Trace* trace = FindOrWarn(traceName);
    if (!trace) return;
    if (*trace) {
        (*trace)->Attributes[key] = value;
    } else {
        Log::Warning("Attribute could not be added to trace '{} - {} : {}'. {}", traceName, key, value, kHint);
    }
}

void PerformanceTrace::IncrementMetric(const std::string& traceName, const std::string& metricName, int value) {
    Trace* trace = FindOrWarn(traceName);
    if (!trace) return;
    if (*trace) {
        (*trace)->Metrics[metricName] += value;
    } else {
        Log::Warning("Attribute could not be increced to trace '{} - {} : {}'. {}", traceName, metricName, value,
                     kHint);
    }
}

}  // namespace Tallowick
