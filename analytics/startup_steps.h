#pragma once

#include "foundation/common.h"

/// Analytics' share of the app's start-up and lifecycle, in the order in which the bootstrap needs it.
namespace Tallowick::Core::AnalyticsSteps {

/// Opens the session and loads the device's and the installation's records.
void StartTracking();
/// Starts the facade, lets it hear of purchases and review prompts, and sends the rows that earlier runs left.
void InitAnalytics();
/// Applies the live-ops service's values. After 5 s the start-up goes on; a later answer is still applied.
Routine UpdateRemoteConfig();
/// Waits at most 17 s for the event-analytics service, then lets the purchases of the start-up be reported, and tells
/// the service the version and the campaign.
Routine StartEventAnalytics();

/// Sends an event whose one parameter is the app's version.
void ReportVersion(std::string_view eventName);
/// Keeps errors and exceptions for the crash report.
void AppendCrashLog(const LogEntry& entry);
/// Neither play time nor frames are counted in the background.
void SetPaused(bool paused);

}  // namespace Tallowick::Core::AnalyticsSteps
