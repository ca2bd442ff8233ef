/*
 * Reads the profile from its JSON file, fills in what the data lacks, and writes it back.
 * LoadFromLocal starts from fresh defaults, lays the stored values over them, and saves at once if
 * the banner lists or the time offset had to be filled in.
 */
#include "app/user_data.h"

#include "app/file_save_util.h"
#include "foundation/collection_extensions.h"
#include "platform/base/text_format.h"

namespace Tallowick::Core {
namespace {

using namespace Util::CollectionExtensions;

std::optional<UserData> ReadStored(const UserData& defaults) {
    if (!FileSaveUtil::Exists(UserData::FILE_NAME)) return std::nullopt;
    try {
        // Reading into a copy means that an error halfway through drops the half-read profile and
        // leaves the defaults untouched.
        UserData data = defaults;
        ReadValue(Json::Parse(FileSaveUtil::Load(UserData::FILE_NAME)), data, {.IgnoreUnknownFields = true});
        return data;
    } catch (const DataError&) {
        FileSaveUtil::SetAside(UserData::FILE_NAME);
        return std::nullopt;
    }
}

}  // namespace

void UserData::Describe(Fields& fields) {
    fields("score", score)("last_ranking", last_ranking)("fb_id", fb_id)("color", color)("skin", skin)("item", item);
    fields("coin", coin)("key", key)("stage", stage)("cur_stage", cur_stage)("level", level);
    fields("purchaseCount", purchaseCount)("totalIapRev", totalIapRev)("totalIaaRev", totalIaaRev);
    fields("lastRvRev", lastRvRev)("adimpressionCount", adimpressionCount);
    fields("rvimpressionCount", rvimpressionCount)("isimpressionCount", isimpressionCount);
    fields("nick_name", nick_name)("country", country)("createTime", createTime)("updateTime", updateTime);
    fields("banner_total_cnt", banner_total_cnt)("banner_daily_cnt", banner_daily_cnt);
    fields("banner_daily_time", banner_daily_time)("skin_piece_cnt", skin_piece_cnt);
    fields("skin_unlock", skin_unlock)("skin_find", skin_find)("is_country_unlocked", is_country_unlocked);
    fields("is_reward_shown", is_reward_shown)("no_ads", no_ads)("roundCoin", roundCoin);
    fields("isOnOpenAppAds", isOnOpenAppAds)("timeOffsetStr", timeOffsetStr);
}

UserData UserData::LoadFromLocal() {
    const UserData fresh{.createTime = ToText(Time::LocalNow())};
    UserData data = ReadStored(fresh).value_or(fresh);
    // Noted before the mending below hides it, to decide about the save at the end. A fresh
    // profile lacks both, so it is written at once.
    const bool lacksBanners = data.banner_total_cnt.empty(), lacksOffset = IsNullOrEmpty(data.timeOffsetStr);

    if (lacksBanners)
        data.banner_total_cnt = data.banner_daily_cnt = data.banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
    // The three are indexed together.
    data.banner_daily_cnt.resize(data.banner_total_cnt.size());
    // A daily list of 4 beside a total list of 11 grows to 11 with zeros; a longer one is cut.
    data.banner_daily_time.resize(data.banner_total_cnt.size());
    // Nine hours ahead of universal time is 32400 seconds, stored as 9.
    if (lacksOffset) data.timeOffsetStr = ToText(TotalSeconds(Time::LocalNow() - Time::UtcNow()) / 3600);
    if (lacksBanners || lacksOffset) data.SaveToLocal();
    return data;
}

bool UserData::SaveToLocal() {
    // Stamped before the dump, so that the file carries it.
    updateTime = ToText(Time::LocalNow());
    return FileSaveUtil::Save(FILE_NAME, ToJson(*this).Dump());
}

TimeSpan UserData::TimeOffset() const {
    const double hours = DoubleValue(timeOffsetStr);
    // An offset of 9 gives 32400 seconds. More than 24 hours either way counts as no offset, as
    // would NaN, which fails the comparison.
    return SpanOfSeconds(std::abs(hours) <= 24 ? hours * 3600 : 0);
}

}  // namespace Tallowick::Core
