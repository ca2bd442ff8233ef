#pragma once

#include "analytics/events/delegators.h"

namespace Tallowick::Core::AnalyticsV2 {

class AnalyticsV2Settings;

/// The one way in for every analytics event. Main thread only.
class AnalyticsSender {
public:
    static constexpr std::string_view ASSET_FILE_NAME = "AnalyticsV2Settings";
    /// The ad mediation, as the services know it.
    static constexpr std::string_view ADS_SDK_NAME = "local_mediation";

    /// A second call does nothing. Asking for a delegator calls it too.
    static void Init();
    /// Sends what `Init` held back because the attribution service was not up yet.
    static void OnAttributionStarted();
    static bool IsInited();
    /// Null before `Init`, and when the asset is missing.
    static const AnalyticsV2Settings* Settings();

    static StageEventDelegator& StageEvent();
    static OpenAdEventDelegator& AdsAppOpen();
    static InterstitialEventDelegator& AdsInterstitialEvent();
    static RewardedEventDelegator& AdsRewardedVideoEvent();
    static BannerEventDelegator& AdsBannerEvent();
    static NativeAdEventDelegator& NativeAdEvent();
    static ResourceEventDelegator& ResourceEvent();
    static FunnelEventDelegator& FunnelEvent();
    static CustomEventDelegator& CustomEvent();
    static PaymentEventDelegator& PaymentEvent();
    static DesignEventDelegator& DesignEvent();
    static MobileNotificationEventDelegate& MobileNotificationEvent();

    /// Holds or releases the timer of the rewarded video at `placement`.
    static void NotifyPause(bool pauseStatus, std::string_view placement);

    // A mark in the preferences, for events that are sent once in the life of an installation.
    static bool IsSendedEvent(std::string_view eventName);
    static void SetSendedEvent(std::string_view eventName);

    // User properties ride on the events. Each of the three types has keys of its own.
    static void AddUserProperty(std::string_view key, std::string value);
    static void AddUserProperty(std::string_view key, std::int64_t value);
    static void AddUserProperty(std::string_view key, double value);
    /// The last argument only says which type is meant.
    static void RemoveUserProperty(std::string_view key, const std::string&);
    static void RemoveUserProperty(std::string_view key, std::int64_t);
    static void RemoveUserProperty(std::string_view key, double);
    /// Adds the texts, the integers and the reals to an event-analytics event.
    static void TryAppendUserPropertiesToEventAnalyticsParam(Json::Object& parameters);
    /// Adds them all as texts; under the same key a text wins over an integer, and an integer over a real.
    static void TryAppendUserPropertiesTo(OrderedMap<std::string, std::string>& parameters);
};

}  // namespace Tallowick::Core::AnalyticsV2
