#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

/// The stored profile. The names and the order of its fields are the file's format.
struct UserData {
    static constexpr std::string_view FILE_NAME = "UserData";
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;  ///< The analytics user id.
    int color = -1;     ///< This and the next two are -1 for none.
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;  ///< The highest reached.
    int cur_stage = 1;
    int level = 1;
    int purchaseCount = 0;
    float totalIapRev = 0;  ///< Revenue from purchases, from ads, and from the last rewarded video.
    float totalIaaRev = 0;
    float lastRvRev = 0;
    int adimpressionCount = 0;  ///< Ads shown: all, rewarded videos, interstitials.
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt;  ///< By banner id.
    std::vector<int> banner_daily_cnt;
    std::vector<int> banner_daily_time;  ///< The day of the month that the daily count is of.
    std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    bool no_ads = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;
    std::string timeOffsetStr;  ///< Hours from universal to local time, as they were at the first start.

    void Describe(Fields& fields);

    /// The stored profile, or a new one. One that does not parse is set aside; a new or mended one is written.
    static UserData LoadFromLocal();
    bool SaveToLocal();
    TimeSpan TimeOffset() const;
};

}  // namespace Tallowick::Core
