#pragma once

#include "foundation/common.h"
#include "foundation/singleton_base.h"
#include "platform/services/game_metrics.h"

namespace Tallowick::Core::AnalyticsV2 {

/// Starts the game-metrics service with its scene; on iOS after the user was asked about tracking, whatever the answer.
class GameMetricsManager : public SingletonBase<GameMetricsManager>, public GameMetrics::ITrackingListener {
public:
    void OnStart() override;

    void GameMetricsATTListenerNotDetermined() override { GameMetrics::Current().Start(); }
    void GameMetricsATTListenerRestricted() override { GameMetrics::Current().Start(); }
    void GameMetricsATTListenerDenied() override { GameMetrics::Current().Start(); }
    void GameMetricsATTListenerAuthorized() override { GameMetrics::Current().Start(); }
};

}  // namespace Tallowick::Core::AnalyticsV2
