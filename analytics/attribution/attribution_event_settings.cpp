/*
 * Loads two settings assets on first use and answers which token belongs to a milestone. The lists
 * of the newer asset are turned into maps by `Init`, keyed by style or by the text from
 * `GetHashCode`, and the `TryGet` methods read only those maps. The older asset has a named field
 * for each milestone, and its impression tokens are gathered into a map by count.
 */
#include "analytics/attribution/attribution_event_settings.h"

namespace Tallowick::Core::AnalyticsCommon {
namespace {

// The slot is chosen by the type alone, not by the path, so each settings type must keep to one
// path. When loading fails, an empty object fills the slot, which keeps the reference valid and
// stops later calls from trying the load again.
template <class Settings>
Settings& LoadOnce(std::string_view path) {
    Asset<Settings>& settings = Engine::Local<Asset<Settings>>();
    if (!settings) settings = LoadAsset<Settings>(path);
    if (!settings) settings = std::make_shared<Settings>();
    return *settings;
}

// The token is written in both cases and emptied on a miss, so a caller's earlier value does not
// linger. True means that an entry exists.
bool TryGet(const auto& set, const auto& key, std::string& token) {
    const auto found = set.find(key);
    token = found != set.end() ? found->second.EventToken : "";
    return found != set.end();
}

}  // namespace

const AttributionEventSettings& AttributionEventSettings::Instance() {
    AttributionEventSettings& settings = LoadOnce<AttributionEventSettings>(RESOURCE_PATH);
    // Runs at each call, but a map that is already filled is skipped. It must come before the
    // object is handed out, since the look-ups do not read the lists.
    settings.Init();
    return settings;
}

// Covers only the configured values. The maps are left out because `Init` derives them from the
// lists.
void AttributionEventSettings::Describe(Fields& fields) {
    fields("_firstOpenEventInfos", _firstOpenEventInfos)("_specificValueEventInfos", _specificValueEventInfos);
    fields("_iapEventInfos", _iapEventInfos)("_iapCommonEventToken", _iapCommonEventToken);
}

void AttributionEventSettings::Init() {
    if (_firstOpenEventInfoSet.empty()) {
        for (const FirstOpenEventInfo& entry : _firstOpenEventInfos) {
            if (entry.FirstOpenStyleEnum != EFirstOpenStyle::Unknown)
                _firstOpenEventInfoSet[entry.FirstOpenStyleEnum] = entry;
        }
    }
    if (_specificValueEventInfoSet.empty()) {
        for (const SpecificValueEventInfo& entry : _specificValueEventInfos) {
            // Either part being `Unknown` drops the entry, so a row that was only half filled in
            // cannot match a look-up.
            if (entry.ValueStyleEnum == ESpecificValueStyle::Unknown ||
                entry.ActionStyleEnum == ESpecificActionStyle::Unknown)
                continue;
            _specificValueEventInfoSet[GetHashCode(entry.ValueStyleEnum, entry.ActionStyleEnum, entry.Value)] = entry;
        }
    }
    if (_iapEventInfoSet.empty()) {
        for (const IapEventInfo& entry : _iapEventInfos) {
            // Unlike the two loops above, this one also drops entries with an empty token, so a
            // purchase style that is found has a token to send.
            if (entry.ActionStyleEnum != EIapActionStyle::Unknown && !entry.EventToken.empty())
                _iapEventInfoSet[entry.ActionStyleEnum] = entry;
        }
    }
}

bool AttributionEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const {
    return TryGet(_firstOpenEventInfoSet, style, token);
}

bool AttributionEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value,
                                                        std::string& token) const {
    return TryGet(_specificValueEventInfoSet, GetHashCode(valueStyle, actionStyle, value), token);
}

bool AttributionEventSettings::TryGetIapEventToken(EIapActionStyle style, std::string& token) const {
    return TryGet(_iapEventInfoSet, style, token);
}

// The result of the look-up can be ignored, because a miss leaves the token empty.
std::string AttributionEventSettings::FirstOpenEventToken(EFirstOpenStyle style) const {
    std::string token;
    TryGetFirstOpenEventToken(style, token);
    return token;
}

// `Init` and the look-up both build their keys here, so they agree by construction. Level, End and
// stage 5 give "10_2_5"; AdImpression_Interstitial counts on from 20, so with Allways and 10 it
// gives "21_3_10".
std::string AttributionEventSettings::GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                  int value) {
    return fmt::format("{}_{}_{}", static_cast<int>(valueStyle), static_cast<int>(actionStyle), value);
}

const AttributionEvents& AttributionEvents::singleton() {
    return LoadOnce<AttributionEvents>("Tallowick/AttributionEvents");
}

// A new milestone needs a line here as well as its field, or whatever works through `Describe`
// will not see it.
void AttributionEvents::Describe(Fields& fields) {
    fields("first_open", first_open);
    fields("level_1_start", level_1_start)("level_1_end", level_1_end)("level_2_start", level_2_start);
    fields("level_2_end", level_2_end)("level_3_start", level_3_start)("level_3_end", level_3_end);
    fields("level_4_end", level_4_end)("level_5_end", level_5_end)("level_6_end", level_6_end);
    fields("level_7_end", level_7_end)("level_8_end", level_8_end)("level_9_end", level_9_end);
    fields("level_10_end", level_10_end)("level_20_end", level_20_end)("level_30_end", level_30_end);
    fields("level_40_end", level_40_end)("level_50_end", level_50_end)("level_60_end", level_60_end);
    fields("level_70_end", level_70_end)("level_80_end", level_80_end)("level_90_end", level_90_end);
    fields("level_100_end", level_100_end)("level_110_end", level_110_end)("level_120_end", level_120_end);
    fields("level_130_end", level_130_end)("level_140_end", level_140_end)("level_150_end", level_150_end);
    fields("ad_impression_1", ad_impression_1)("ad_impression_3", ad_impression_3);
    fields("ad_impression_5", ad_impression_5)("ad_impression_10", ad_impression_10);
    fields("ad_impression_20", ad_impression_20)("ad_impression_30", ad_impression_30);
    fields("ad_impression_40", ad_impression_40)("ad_impression_50", ad_impression_50);
    fields("ad_impression_60", ad_impression_60)("ad_impression_70", ad_impression_70);
    fields("ad_impression_80", ad_impression_80)("ad_impression_90", ad_impression_90);
    fields("ad_impression_100", ad_impression_100);
    fields("first_visit_shop", first_visit_shop)("first_shop_ad_reward", first_shop_ad_reward);
}

}  // namespace Tallowick::Core::AnalyticsCommon

namespace Tallowick::Core::AnalyticsV2::Util {

// The constructor fills the map on first use and copies the tokens. Only the listed counts have an
// entry: 10 is found, 7 and 110 are not. A listed count whose token is not set still has an entry,
// with an empty text, so callers must check for that too.
const std::map<int, std::string>& ImpressionTokenSet() {
    struct TokenSet {
        std::map<int, std::string> Tokens;
        TokenSet() {
            const AnalyticsCommon::AttributionEvents& events = AnalyticsCommon::AttributionEvents::singleton();
            Tokens = {{1, events.ad_impression_1},    {3, events.ad_impression_3},   {5, events.ad_impression_5},
                      {10, events.ad_impression_10},  {20, events.ad_impression_20}, {30, events.ad_impression_30},
                      {40, events.ad_impression_40},  {50, events.ad_impression_50}, {60, events.ad_impression_60},
                      {70, events.ad_impression_70},  {80, events.ad_impression_80}, {90, events.ad_impression_90},
                      {100, events.ad_impression_100}};
        }
    };
    return Engine::Local<TokenSet>().Tokens;
}

}  // namespace Tallowick::Core::AnalyticsV2::Util
