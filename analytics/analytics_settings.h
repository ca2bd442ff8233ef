#pragma once

#include "analytics/events/event_records.h"
#include "platform/base/fields.h"

namespace Tallowick::Core::AnalyticsV2 {

/// The words for the game's ordinary worlds and stages.
class _StageSettings {
public:
    const std::string& Prefix_World() const { return _prefix_world; }
    const std::string& Prefix_Stage() const { return _prefix_stage; }
    /// The one world type whose stages are milestones.
    const std::string& AttributionKey_World() const { return _attribution_world; }
    /// The one stage type that is a milestone.
    const std::string& AttributionKey_Stage() const { return _attribution_stage; }

    void Describe(Fields& fields) {
        fields("_prefix_world", _prefix_world)("_prefix_stage", _prefix_stage);
        fields("_attribution_world", _attribution_world)("_attribution_stage", _attribution_stage);
    }

private:
    std::string _prefix_world = "world";
    std::string _prefix_stage = "stage";
    std::string _attribution_world = "world";
    std::string _attribution_stage = "stage";
};

/// The settings asset "Tallowick/AnalyticsV2Settings".
class AnalyticsV2Settings {
public:
    /// The first stages are reported as a tutorial funnel too.
    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    /// The highest stage that the funnel reports.
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }

    void Describe(Fields& fields) {
        fields("_useStageAutoFunnel", _useStageAutoFunnel)("_autoFunnelLastStage", _autoFunnelLastStage);
        fields("_stageSetting", _stageSetting);
    }

private:
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;
};

}  // namespace Tallowick::Core::AnalyticsV2
