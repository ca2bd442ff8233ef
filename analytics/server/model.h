#pragma once

#include "foundation/common.h"

/// The rows of the collection server's tables. The fields are the columns, in the order the server expects them.
namespace Tallowick::Analytics::Server::Model {

/// What every row but the performance row begins with: who plays, on what, and how much.
struct BaseData {
    std::string date;          ///< Today, UTC: "2026-12-19".
    std::string install_date;  ///< Of this installation, the same way.
    std::string country;
    int cohort = 0;       ///< Whole days since the installation.
    int cohort_play = 0;  ///< Days on which the app was opened, after the first.
    std::string user_id;
    std::string os;
    int session_count = 0;  ///< Of today.
    std::string version;
    int playtime_user = 0;    ///< Seconds.
    int playtime_device = 0;  ///< Seconds.
    int lv_current = 0;
    int lv_max = 0;
    int stage_current = 0;
    int stage_max = 0;
    std::string ab_status;  ///< "on" for a user in a test, else "off".
    std::string ab_config;  ///< The test and the user's cohort in it.
    int dynamic_tier = 0;
    std::string bundle_id;
    std::string campaign;
    std::string traffic_source;
    std::string device_id;
    int api_v = 0;
    std::string attribution_id;

    void Describe(Fields& fields) {
        fields("date", date)("install_date", install_date)("country", country)("cohort", cohort);
        fields("cohort_play", cohort_play)("user_id", user_id)("os", os)("session_count", session_count);
        fields("version", version)("playtime_user", playtime_user)("playtime_device", playtime_device);
        fields("lv_current", lv_current)("lv_max", lv_max)("stage_current", stage_current)("stage_max", stage_max);
        fields("ab_status", ab_status)("ab_config", ab_config)("dynamic_tier", dynamic_tier);
        fields("bundle_id", bundle_id)("campaign", campaign)("traffic_source", traffic_source);
        fields("device_id", device_id)("api_v", api_v)("attribution_id", attribution_id);
    }
};

/// One paid ad impression, for the table `_iaa`.
struct IaaData : BaseData {
    std::string ad_format;  ///< "reward" or "interstitial".
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;  ///< The advertising id.
    std::string idfv;  ///< Of the other platform; always empty here.
    std::string network;
    std::string ad_placement;  ///< The network's own.
    std::string waterfall;
    float revenue = 0;  ///< US dollars.

    void Describe(Fields& fields) {
        BaseData::Describe(fields);
        fields("ad_format", ad_format)("placement", placement)("ad_unit_id", ad_unit_id)("idfa", idfa);
        fields("idfv", idfv)("network", network)("ad_placement", ad_placement)("waterfall", waterfall);
        fields("revenue", revenue);
    }
};

/// One purchase, for the table `_iap`.
struct IapData : BaseData {
    std::string category;  ///< "inapp" or "subscription".
    std::string pid;       ///< The product.
    float price = 0;
    int count = 0;  ///< The user's purchases so far.

    void Describe(Fields& fields) {
        BaseData::Describe(fields);
        fields("category", category)("pid", pid)("price", price)("count", count);
    }
};

/// The common part of a custom event, for the table `_ga`, with what the user has paid and watched.
struct GmData : BaseData {
    int paying_user = 0;  ///< 1 for a user who has bought something.
    int purchase_count = 0;
    int total_rv_views = 0;
    float rv_ad_rev = 0;
    float total_iap_rev = 0;
    float total_iaa_rev = 0;

    void Describe(Fields& fields) {
        BaseData::Describe(fields);
        fields("paying_user", paying_user)("purchase_count", purchase_count)("total_rv_views", total_rv_views);
        fields("rv_ad_rev", rv_ad_rev)("total_iap_rev", total_iap_rev)("total_iaa_rev", total_iaa_rev);
    }
};

/// The frame rates of one window of play, for the table `_pf`.
struct PfData {
    std::string date;
    std::string bundle_id;
    std::string os;
    std::string version;
    std::string country;
    int min_fps = 0;
    int avg_fps = 0;
    int max_fps = 0;
    int screen_width = 0;   ///< Pixels.
    int screen_height = 0;  ///< Pixels.
    std::string device_model;
    std::string os_version;
    int playtime = 0;  ///< Seconds of measured play when the window ended.
    int lv_current = 0;
    int api_v = 0;

    void Describe(Fields& fields) {
        fields("date", date)("bundle_id", bundle_id)("os", os)("version", version)("country", country);
        fields("min_fps", min_fps)("avg_fps", avg_fps)("max_fps", max_fps);
        fields("screen_width", screen_width)("screen_height", screen_height)("device_model", device_model);
        fields("os_version", os_version)("playtime", playtime)("lv_current", lv_current)("api_v", api_v);
    }
};

}  // namespace Tallowick::Analytics::Server::Model
