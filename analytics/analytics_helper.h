/*
 * Turns one-line calls into events on the delegators of `AnalyticsSender`; since asking for a
 * delegator runs `Init`, the first call from here starts the analytics if nothing else has yet.
 */
#pragma once

#include "analytics/analytics_sender.h"

namespace Tallowick::Orvane::Analytics {

/// Short ways to report the tutorial's steps and plain numbered stages.
class AnalyticsHelper {
    using Sender = Core::AnalyticsV2::AnalyticsSender;
    using Action = Core::AnalyticsV2::EFunnelAction;

public:
    static void SendFunnel_Open(std::string_view eventLog) { SendFunnel(Action::Open, eventLog); }
    static void SendFunnel_Start(std::string_view eventLog) { SendFunnel(Action::Start, eventLog); }
    static void SendFunnel_End(std::string_view eventLog) { SendFunnel(Action::End, eventLog); }

    static void SendStage_Start(int stage) { Sender::StageEvent().StartStage(stage); }
    static void SendStage_Fail(int stage) { Sender::StageEvent().FailStage(stage); }
    static void SendStage_Complete(int stage, int score) { Sender::StageEvent().CompleteStage(stage, score); }

private:
    // The single place that fixes the category, so the three funnel calls differ only in their
    // action and all report under Tutorial.
    static void SendFunnel(Action action, std::string_view eventLog) {
        Sender::FunnelEvent().SendFunnelEvent(Core::AnalyticsV2::EFunnelCategory::Tutorial, action, eventLog);
    }
};

}  // namespace Tallowick::Orvane::Analytics
