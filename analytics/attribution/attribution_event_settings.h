#pragma once

#include <map>

#include "foundation/common.h"

namespace Tallowick::Core::AnalyticsCommon {

/// The settings asset that names the attribution service's token for each milestone.
class AttributionEventSettings {
public:
    static constexpr std::string_view RESOURCE_PATH = "Tallowick/AttributionEventSettings";

    enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };
    enum class ESpecificValueStyle {
        Unknown = 0,
        Level = 10,
        AdImpression_All = 20,
        AdImpression_Interstitial,
        AdImpression_RewardedVideo,
        AdImpression_Banner
    };
    enum class ESpecificActionStyle { Unknown, Start, End, Allways };
    enum class EIapActionStyle { Unknown, NoAds };

    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum{};
        std::string EventToken;

        void Describe(Fields& fields) { fields("FirstOpenStyleEnum", FirstOpenStyleEnum)("EventToken", EventToken); }
    };

    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum{};
        ESpecificActionStyle ActionStyleEnum{};
        int Value = 0;  ///< The stage, or the count of impressions.
        std::string EventToken;

        void Describe(Fields& fields) {
            fields("ValueStyleEnum", ValueStyleEnum)("ActionStyleEnum", ActionStyleEnum);
            fields("Value", Value)("EventToken", EventToken);
        }
    };

    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum{};
        std::string EventToken;

        void Describe(Fields& fields) { fields("ActionStyleEnum", ActionStyleEnum)("EventToken", EventToken); }
    };

    /// A build without the asset logs that once, and has no tokens.
    static const AttributionEventSettings& Instance();
    void Describe(Fields& fields);
    /// Builds the look-ups; once loaded, the asset does not change.
    void Init();

    // A style or a milestone without a token, and an `Unknown` style, find nothing.
    bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const;
    bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value,
                                  std::string& token) const;
    /// Only entries with a token count here.
    bool TryGetIapEventToken(EIapActionStyle style, std::string& token) const;
    bool HasIapCommonEventToken() const { return !_iapCommonEventToken.empty(); }
    /// One token for the revenue of all purchases.
    const std::string& IapCommonEventToken() const { return _iapCommonEventToken; }
    /// Empty when there is none.
    std::string FirstOpenEventToken(EFirstOpenStyle style) const;

    /// The milestone's key, "20_3_10" for the tenth impression of any kind.
    static std::string GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);

private:
    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    std::string _iapCommonEventToken;

    // Of two entries for the same style or milestone, the later counts.
    std::map<EFirstOpenStyle, FirstOpenEventInfo> _firstOpenEventInfoSet;
    std::map<std::string, SpecificValueEventInfo> _specificValueEventInfoSet;  ///< By `GetHashCode`.
    std::map<EIapActionStyle, IapEventInfo> _iapEventInfoSet;
};

/// The older asset "Tallowick/AttributionEvents": one token for each milestone that it knows. Empty means none.
struct AttributionEvents {
    std::string first_open;
    std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end;
    std::string level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end;
    std::string level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end;
    std::string level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;

    static const AttributionEvents& singleton();
    void Describe(Fields& fields);
};

}  // namespace Tallowick::Core::AnalyticsCommon

namespace Tallowick::Core::AnalyticsV2::Util {

/// The older asset's token for each count of ad impressions that it knows, by the count.
const std::map<int, std::string>& ImpressionTokenSet();

}  // namespace Tallowick::Core::AnalyticsV2::Util
