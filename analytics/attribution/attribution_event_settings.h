#pragma once

#include "foundation/common.h"

namespace Tallowick::Core::AnalyticsCommon {

/// The settings asset that names the attribution service's token for each milestone. A milestone without one has an
/// empty token, and of two entries for the same milestone the later counts.
struct AttributionEventSettings {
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

    std::vector<FirstOpenEventInfo> FirstOpenEventInfos;
    std::vector<SpecificValueEventInfo> SpecificValueEventInfos;
    std::vector<IapEventInfo> IapEventInfos;
    std::string IapCommonEventToken;  ///< One token for the revenue of all purchases.

    /// A build without the asset logs that once, and has no tokens.
    static const AttributionEventSettings& Instance();
    void Describe(Fields& fields);

    std::string FirstOpenEventToken(EFirstOpenStyle style) const;
    std::string SpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value) const;
    std::string IapEventToken(EIapActionStyle style) const;
};

/// The older asset "Tallowick/AttributionEvents": tokens under names such as "level_3_end" and "ad_impression_10".
struct AttributionEvents {
    OrderedMap<std::string, std::string> Tokens;

    static const AttributionEvents& singleton();
    void Describe(Fields& fields) { fields("Tokens", Tokens); }

    std::string ImpressionToken(int count) const { return Tokens.ValueOr(fmt::format("ad_impression_{}", count), {}); }
};

}  // namespace Tallowick::Core::AnalyticsCommon
