#pragma once

#include <string>

namespace Tallowick {

/// Named stopwatches that are reported to the event-analytics service. Misuse, and a platform without the service,
/// are warnings and nothing more.
class PerformanceTrace {
public:
    /// Starting a running trace sets its clock back.
    static void StartTrace(const std::string& traceName);
    static void StopTrace(const std::string& traceName);
    /// Forgets the trace without a report.
    static void CancelTrace(const std::string& traceName);
    static void PutAttribute(const std::string& traceName, const std::string& key, const std::string& value);
    static void IncrementMetric(const std::string& traceName, const std::string& metricName, int value);
};

}  // namespace Tallowick
