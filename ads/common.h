/*
 * Shortens names from the core, analytics and configuration namespaces for the ad code, and adds
 * two small helpers.
 */
#pragma once

// What the advertising sources use of the rest of the framework.

#include "analytics/analytics_sender.h"
#include "app/app_state.h"
#include "app/build_setting.h"
#include "app/remote_config.h"
#include "app/user.h"
#include "foundation/collection_extensions.h"

namespace Tallowick::Ads {

using BuildTools::BuildSetting;
using Core::App;
using Core::User;
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::EInterstitialAdsFunnel;
using Orvane::Util::StringExtension::RemoteConfigToInt;
using Statics::DataBase;
using Statics::RemoteConfig;

// The enumerator's name is the event's name, so renaming a step changes what analytics receives.
inline void SendFunnelStep(EInterstitialAdsFunnel step) {
    AnalyticsSender::CustomEvent().Send(EnumName(step));
}

// Negative if `localTime` lies ahead of now.
inline double SecondsSince(DateTime localTime) {
    return TotalSeconds(Time::LocalNow() - localTime);
}

}  // namespace Tallowick::Ads
