#pragma once

#include "app/user_data.h"

namespace Tallowick::Core {

/// The user's profile. Changes stay in memory until `Save`. It loads itself on first use. Main thread only.
class User {
public:
    /// A coin balance of any size, in a file of its own; see user_big_coin.h.
    struct BigCoin;

    /// Loads the files; the profile only if none is loaded yet, unless `dataClear` is set.
    static void Init(bool dataClear);
    static bool IsInitialize() { return State()._data.has_value(); }
    /// Writes the files if anything has changed. What could not be written is tried again by the next call.
    static void Save();

    static int Score() { return Data().score; }
    static int LastRanking() { return Data().last_ranking; }
    static int Skin() { return Data().skin; }
    static int Item() { return Data().item; }
    static int Color() { return Data().color; }
    static int Stage() { return Data().stage; }
    static int CurStage() { return Data().cur_stage; }
    static int Level() { return Data().level; }
    static const std::string& NickName() { return Data().nick_name; }
    static const std::string& Country() { return Data().country; }
    static bool IsCountryUnlocked() { return Data().is_country_unlocked; }
    static void SetScore(int value) { Change().score = value; }
    static void SetLastRanking(int value) { Change().last_ranking = value; }
    static void SetSkin(int value) { Change().skin = value; }
    static void SetItem(int value) { Change().item = value; }
    static void SetColor(int value) { Change().color = value; }
    static void SetStage(int value) { Change().stage = value; }
    static void SetCurStage(int value) { Change().cur_stage = value; }
    static void SetLevel(int value) { Change().level = value; }
    static void SetNickName(std::string value) { Change().nick_name = std::move(value); }
    static void SetCountry(std::string value) { Change().country = std::move(value); }
    static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }

    // Balances, which never go below 0.
    static int Coin() { return Data().coin; }
    static int RoundCoin() { return Data().roundCoin; }
    static int Key() { return Data().key; }
    static void SetCoin(int value) { OnChangedCoinEvent().Raise(Change().coin = std::max(value, 0)); }
    static void SetRoundCoin(int value) { Change().roundCoin = std::max(value, 0); }
    static void SetKey(int value) { Change().key = std::max(value, 0); }
    static Event<int>& OnChangedCoinEvent() { return State().onChangedCoin; }
    /// Not stored.
    static int& LastLoseCoin() { return State()._lastLoseCoin; }

    // Ads and purchases.
    static int AdImpressionCount() { return Data().adimpressionCount; }
    static int IsImpressionCount() { return Data().isimpressionCount; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static int PurchaseCount() { return Data().purchaseCount; }
    static float LastRvRev() { return Data().lastRvRev; }
    static float TotalIaaRev() { return Data().totalIaaRev; }
    static float TotalIapRev() { return Data().totalIapRev; }
    static bool IsRewardShown() { return Data().is_reward_shown; }
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static bool NoAds() { return Data().no_ads; }
    static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
    static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
    static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }
    static void SetPurchaseCount(int value) { Change().purchaseCount = value; }
    static void SetLastRvRev(float value) { Change().lastRvRev = value; }
    static void SetTotalIaaRev(float value) { Change().totalIaaRev = value; }
    static void SetTotalIapRev(float value) { Change().totalIapRev = value; }
    static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }
    static void SetIsOnOpenAppAds(bool value);
    static void SetNoAds(bool value);
    /// Raised when the no-ads flag changes.
    static Event<>& RefreshNoAds() { return State().refreshNoAds; }
    /// The local time of the last ad; not stored.
    static DateTime& LastAdTime() { return State().lastAdTime; }

    /// Empty while no profile is loaded. The first id that is set stays.
    static std::string EVENT_ANALYTICS_UID() { return IsInitialize() ? Data().fb_id : std::string(); }
    static void SetEventAnalyticsUid(std::string value);

    // By skin id. An unknown id has nothing, and a negative one cannot be changed.
    static int GetSkinCnt(int id);
    static bool IsSkinFound(int id);
    static bool IsSkinUnlocked(int id);
    static void IncreaseSkinCnt(int id, int val);
    static void SetSkinFound(int id);
    static void SetSkinUnlocked(int id);
    static void SetSkinUnlockedAll();

    // By banner id.
    static int GetBannerCount(int id);
    static int GetDailyBannerCount(int id);
    static void IncreaseBannerCount(int id);

    static DateTime UtcNow() { return Time::UtcNow(); }
    /// In the time zone of the first start.
    static DateTime LocalNow() { return UtcNow() + Data().TimeOffset(); }

private:
    struct Profile {
        std::optional<UserData> _data;
        bool _dirty = false;
        int _lastLoseCoin = 0;
        DateTime lastAdTime = Time::LocalNow();
        Event<int> onChangedCoin;
        Event<> refreshNoAds;
    };

    static Profile& State() { return Engine::Local<Profile>(); }
    static const UserData& Data();
    static UserData& Change();
};

}  // namespace Tallowick::Core
