#include "analytics/attribution/attribution_event_settings.h"

namespace Tallowick::Core::AnalyticsCommon {
namespace {

template <class Settings>
const Settings& LoadOnce(std::string_view path) {
    Asset<Settings>& settings = Engine::Local<Asset<Settings>>();
    if (!settings) settings = LoadAsset<Settings>(path);
    if (!settings) settings = std::make_shared<Settings>();
    return *settings;
}

std::string LastToken(const auto& entries, auto matches) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
    return found != entries.rend() ? found->EventToken : "";
}

}  // namespace

const AttributionEventSettings& AttributionEventSettings::Instance() {
    return LoadOnce<AttributionEventSettings>(RESOURCE_PATH);
}

void AttributionEventSettings::Describe(Fields& fields) {
    fields("FirstOpenEventInfos", FirstOpenEventInfos)("SpecificValueEventInfos", SpecificValueEventInfos);
    fields("IapEventInfos", IapEventInfos)("IapCommonEventToken", IapCommonEventToken);
}

std::string AttributionEventSettings::FirstOpenEventToken(EFirstOpenStyle style) const {
    if (style == EFirstOpenStyle::Unknown) return {};
    return LastToken(FirstOpenEventInfos, [&](const auto& entry) { return entry.FirstOpenStyleEnum == style; });
}

std::string AttributionEventSettings::SpecificEventToken(ESpecificValueStyle valueStyle,
                                                         ESpecificActionStyle actionStyle, int value) const {
    if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown) return {};
    return LastToken(SpecificValueEventInfos, [&](const auto& entry) {
        return entry.ValueStyleEnum == valueStyle && entry.ActionStyleEnum == actionStyle && entry.Value == value;
    });
}

std::string AttributionEventSettings::IapEventToken(EIapActionStyle style) const {
    if (style == EIapActionStyle::Unknown) return {};
    return LastToken(IapEventInfos,
                     [&](const auto& entry) { return entry.ActionStyleEnum == style && !entry.EventToken.empty(); });
}

const AttributionEvents& AttributionEvents::singleton() {
    return LoadOnce<AttributionEvents>("Tallowick/AttributionEvents");
}

}  // namespace Tallowick::Core::AnalyticsCommon
