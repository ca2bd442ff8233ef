#pragma once

#include "analytics/events/event_records.h"
#include "platform/base/fields.h"

namespace Tallowick::Core::AnalyticsV2 {

/// The words for the game's ordinary worlds and stages.
struct StageSettings {
    std::string Prefix_World = "world";
    std::string Prefix_Stage = "stage";
    std::string AttributionKey_World = "world";  ///< The one world type whose stages are milestones.
    std::string AttributionKey_Stage = "stage";  ///< The one stage type that is a milestone.

    void Describe(Fields& fields) {
        fields("Prefix_World", Prefix_World)("Prefix_Stage", Prefix_Stage);
        fields("AttributionKey_World", AttributionKey_World)("AttributionKey_Stage", AttributionKey_Stage);
    }
};

/// The settings asset "Tallowick/AnalyticsV2Settings".
struct AnalyticsV2Settings {
    bool UseStageAutoFunnel = true;  ///< The first stages are reported as a tutorial funnel too.
    int AutoFunnelLastStage = 5;
    AnalyticsV2::StageSettings StageSettings;

    void Describe(Fields& fields) {
        fields("UseStageAutoFunnel", UseStageAutoFunnel)("AutoFunnelLastStage", AutoFunnelLastStage);
        fields("StageSettings", StageSettings);
    }
};

}  // namespace Tallowick::Core::AnalyticsV2
