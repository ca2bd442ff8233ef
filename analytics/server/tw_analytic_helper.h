#pragma once

#include "analytics/debug_logger.h"
#include "analytics/events/event_records.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {

/// Builds the rows for our own collection server. Only builds with a version of the form x.0.0, and development
/// builds, send them. All rows but the performance row need the `SessionTimeTracker` to be running.
class TwAnalyticHelper {
public:
    enum class AdFormat { reward, interstitial };
    enum class ItemCategory { inapp, subscription };

    /// Every later row says that this user is in that cohort of that test.
    static void SetAbStatus(std::string_view abTestKey, std::string_view abTestValue);

    /// A paid impression. `revenue` is in US dollars.
    static void Log(AdFormat adFormat, std::string_view placement, std::string_view adUnitId, std::string_view network,
                    std::string_view adPlacement, std::string_view waterfall, double revenue);
    /// A purchase.
    static void Log(ItemCategory category, std::string_view productId, float price);
    /// A custom event, sent `immediately` or in a batch.
    static void Log(std::string_view eventName, const CustomEventParams& parameters, bool immediately);
    /// The frame rates of the window that ended after `playtime` seconds.
    static void Log(int playtime, float minFps, float maxFps, float avgFps);

    /// Hands `onAppend` each parameter whose value passes `onValidateValue`, and tells of it. Either may be empty.
    template <class TParam, class TValue = decltype(TParam::Value)>
    static void TryAppend(const std::vector<TParam>& parameters,
                          const std::type_identity_t<std::function<bool(const TValue&)>>& onValidateValue,
                          const std::type_identity_t<std::function<void(const TParam&)>>& onAppend) {
        for (const TParam& parameter : parameters) {
            if (onValidateValue && !onValidateValue(parameter.Value)) continue;
            if (onAppend) onAppend(parameter);
            DebugLogger::Log("TwAnalyticHelper", "TryAppend", "name: {0},  value: {1}", parameter.Name,
                             parameter.Value);
        }
    }
};

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
