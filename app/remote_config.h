#pragma once

#include "app/data_base.h"

namespace Tallowick::Statics {

/// One tunable value. The shipped table has them all; the live-ops service may replace some for one run.
struct RemoteConfig : Data {
    std::string value;

    void Describe(Fields& fields) {
        Data::Describe(fields);
        fields("value", value);
    }

    // Interstitials: the switch, a window in seconds and its count, the first stage, and the seconds between two.
    static constexpr std::string_view IS_ON = "IS_ON", IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_START_LV = "IS_START_LV", IS_INTERVAL = "IS_INTERVAL";
    // The interval after a rewarded video, and the interstitial on return from a pause.
    static constexpr std::string_view IS_ITV_A = "IS_ITV_A", IS_ITV_A_ON = "IS_ITV_A_ON";
    static constexpr std::string_view PD_ON = "PD_ON", PD_INTERVAL = "PD_INTERVAL";
    // The game's own timing: seconds of play before the first interstitial, and between two.
    static constexpr std::string_view IS_FS_PLAYTIME = "IS_FS_PLAYTIME", IS_FS_INTERVAL = "IS_FS_INTERVAL";
    // The bounds of a money pick-up.
    static constexpr std::string_view AB_RV_M_MIN = "AB_RV_M_MIN", AB_RV_M_MAX = "AB_RV_M_MAX";
    // Social links: the switch, the three links and their rewards, for Android (A) and iOS (I).
    static constexpr std::string_view SNS_A_ON = "SNS_A_ON", SNS_I_ON = "SNS_I_ON";
    static constexpr std::string_view SNS_A_I = "SNS_A_I", SNS_A_T = "SNS_A_T", SNS_A_Y = "SNS_A_Y";
    static constexpr std::string_view SNS_I_I = "SNS_I_I", SNS_I_T = "SNS_I_T", SNS_I_Y = "SNS_I_Y";
    static constexpr std::string_view SNS_A_I_RA = "SNS_A_I_RA", SNS_A_T_RA = "SNS_A_T_RA", SNS_A_Y_RA = "SNS_A_Y_RA";
    static constexpr std::string_view SNS_I_I_RA = "SNS_I_I_RA", SNS_I_T_RA = "SNS_I_T_RA", SNS_I_Y_RA = "SNS_I_Y_RA";
    // Known to the service, and read by nothing in this game.
    static constexpr std::string_view AO_MV = "AO_MV", IAP_CIS = "IAP_CIS", ADS_NR = "ADS_NR";
    static constexpr std::string_view USPATH_A = "USPATH_A", USPATH_I = "USPATH_I";
    static constexpr std::string_view DISWP_G_ID = "DISWP_G_ID", DISWP_P_I = "DISWP_P_I", DISWP_P_A = "DISWP_P_A";
    static constexpr std::string_view ANZU_ON_A = "ANZU_ON_A", ANZU_ON_I = "ANZU_ON_I";
};

}  // namespace Tallowick::Statics

/// A missing key reads as empty text, and what is no number as 0.

namespace Tallowick::Orvane::Util::StringExtension {

std::string RemoteConfigToString(std::string_view key);
int RemoteConfigToInt(std::string_view key);
std::int64_t RemoteConfigToLong(std::string_view key);
float RemoteConfigToFloat(std::string_view key);
double RemoteConfigToDouble(std::string_view key);

}  // namespace Tallowick::Orvane::Util::StringExtension
