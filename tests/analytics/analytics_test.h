#pragma once

#include <fstream>

#include "analytics/analytics_sender.h"
#include "analytics/attribution/attribution_version_helper.h"
#include "analytics/startup_steps.h"
#include "app/app_state.h"
#include "tests/support/engine_test.h"

namespace Testing {

namespace Core = Tallowick::Core;
using namespace Core::AnalyticsV2;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

class AnalyticsTest : public EngineTest {
protected:
    /// Analytics' part of the start-up; what that has sent counts as seen.
    void Start() {
        Core::AnalyticsSteps::StartTracking();
        Core::AttributionVersionHelper::InitAttribution();
        Core::AnalyticsSteps::InitAnalytics();
        Core::App::Coroutine(Core::AnalyticsSteps::UpdateRemoteConfig());
        Core::App::Coroutine(Core::AnalyticsSteps::StartEventAnalytics());
        Step(3);
        for (const char* service : {"event_analytics", "game_metrics", "attribution", "live_ops"})
            StartUp[service] = Sent(service);
    }

    /// The service's calls since the last time of asking: a line each, without the time and without quotes.
    std::string Sent(const std::string& service) {
        std::ifstream file(Options.DataFolder / "services" / (service + ".jsonl"));
        std::string calls;
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            if (++number > seen[service]) calls += line.substr(1, line.rfind(",\"time\"") - 1) + '\n';
        }
        seen[service] = number;
        std::erase(calls, '"');
        return calls;
    }

    std::map<std::string, std::string> StartUp;

private:
    std::map<std::string, int> seen;
};

}  // namespace Testing
