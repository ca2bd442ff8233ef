/*
 * On iPhone, hands itself over as the permission listener and leaves starting to the callbacks;
 * elsewhere starts GameMetrics at once.
 */
#include "analytics/game_metrics_manager.h"

namespace Tallowick::Core::AnalyticsV2 {

const RegisterComponent<GameMetricsManager> kGameMetricsManager;

void GameMetricsManager::OnStart() {
    if (CurrentDevice().Kind == RuntimePlatform::IPhone) return GameMetrics::Current().RequestTrackingPermission(this);
    GameMetrics::Current().Start();
}

}  // namespace Tallowick::Core::AnalyticsV2
