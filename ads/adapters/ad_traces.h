/*
 * Wraps the starting and stopping of named performance traces and the attributes they carry.
 * Callers pair a start with a stop by the trace name alone, as nothing is kept here.
 */
#pragma once

#include "analytics/performance/performance_trace.h"
#include "platform/ad_services/ad_types.h"

/// The performance traces around the loading and showing of full-screen ads.
namespace Tallowick::Ads::Adapter::Traces {

// For a bid request the caller passes the bidding slot id as `adUnitId`.
inline void StartLoad(const std::string& trace, const std::string& adUnitId) {
    PerformanceTrace::StartTrace(trace);
    PerformanceTrace::PutAttribute(trace, "AdUnitId", adUnitId);
}

inline void StartShow(const std::string& trace, const std::string& adUnitId, const std::string& placement) {
    StartLoad(trace, adUnitId);
    PerformanceTrace::PutAttribute(trace, "Placement", placement);
}

// The placement recorded here is the network's own, taken from the ad, not the one the caller
// asked for.
inline void StartWatching(const std::string& trace, const Platform::AdInfo& ad) {
    StartShow(trace, ad.AdUnitId, ad.NetworkPlacement);
    PerformanceTrace::PutAttribute(trace, "Network", ad.NetworkName);
}

inline void Stop(const std::string& trace, const Platform::AdInfo& ad, const Platform::AdError* error = nullptr) {
    // The trailing `_` keeps these apart from the attributes written at the start, so one trace
    // can hold both what was requested and what was delivered.
    PerformanceTrace::PutAttribute(trace, "AdUnitId_", ad.AdUnitId);
    PerformanceTrace::PutAttribute(trace, "Network_", ad.NetworkName);
    PerformanceTrace::PutAttribute(trace, "Placement_", ad.NetworkPlacement);
    if (error) PerformanceTrace::PutAttribute(trace, "Error", error->Message);
    PerformanceTrace::StopTrace(trace);
}

/// For a load that brought no ad, and so has no network.
inline void StopEmpty(const std::string& trace, const std::string& adUnitId, const Platform::AdError& error) {
    PerformanceTrace::PutAttribute(trace, "AdUnitId_", adUnitId);
    PerformanceTrace::PutAttribute(trace, "Error", error.Message);
    PerformanceTrace::StopTrace(trace);
}

}  // namespace Tallowick::Ads::Adapter::Traces
