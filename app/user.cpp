/*
 * Holds the profile and the big coin balance in memory and carries them to and from their files.
 * Reads go through Data, which loads on first use; writes go through Change, which also marks the
 * state dirty, so that Save knows there is work. Profile and balance live in separate engine-local
 * objects but share that one dirty flag.
 */
#include "app/user.h"

#include "app/file_save_util.h"
#include "app/user_big_coin.h"
#include "foundation/collection_extensions.h"

namespace Tallowick::Core {
namespace {

using namespace Util::CollectionExtensions;

constexpr std::string_view kBigCoinFile = User::BigCoin::FILENAME_BIGCOIN;
constexpr bool kEncode = User::BigCoin::USE_ENCODE_BIGCOIN;

struct BigBalance {
    BigInteger _bigCoin;
    Event<const BigInteger&> changed;
};

BigInteger LoadBigCoin() {
    if (!FileSaveUtil::Exists(kBigCoinFile, kEncode)) return 0;
    const std::optional<BigInteger> stored = ParseBigInteger(FileSaveUtil::Load(kBigCoinFile, kEncode, kEncode));
    // A balance that does not parse is set aside and counts as 0, the same as a missing file.
    if (!stored) FileSaveUtil::SetAside(kBigCoinFile, kEncode);
    return stored.value_or(0);
}

/// The entry of a list that grows to have it.
template <class T>
decltype(auto) EntryOf(std::vector<T>& list, int id) {
    // Id 120 on a list of 101 entries grows it to 121, with zeros or false in between. Callers
    // rule out negative ids.
    if (id >= std::ssize(list)) list.resize(static_cast<std::size_t>(id) + 1);
    // For vector<bool> this is a proxy object and not a reference, hence the return type
    // decltype(auto).
    return list[id];
}

}  // namespace

void User::Init(bool dataClear) {
    if (dataClear || !IsInitialize()) State()._data = UserData::LoadFromLocal();
    Engine::Local<BigBalance>()._bigCoin = LoadBigCoin();
}

void User::Save() {
    if (!State()._dirty) return;
    // The balance is written only after the profile has been. If either fails, the flag stays set
    // and the next call writes both again.
    const bool isSaved =
        State()._data->SaveToLocal() && FileSaveUtil::Save(kBigCoinFile, BigCoin::Value().str(), kEncode, kEncode);
    State()._dirty = !isSaved;
}

const UserData& User::Data() {
    if (!IsInitialize()) Init(false);
    return *State()._data;
}

UserData& User::Change() {
    Data();
    State()._dirty = true;
    return *State()._data;
}

void User::SetIsOnOpenAppAds(bool value) {
    if (value != IsOnOpenAppAds()) Change().isOnOpenAppAds = value;
}

void User::SetNoAds(bool value) {
    if (value == NoAds()) return;
    Change().no_ads = value;
    RefreshNoAds().Raise();
}

void User::SetEventAnalyticsUid(std::string value) {
    if (IsNullOrEmpty(Data().fb_id)) Change().fb_id = std::move(value);
}

int User::GetSkinCnt(int id) {
    return TryGetValue(Data().skin_piece_cnt, id).value_or(0);
}

bool User::IsSkinFound(int id) {
    return TryGetValue(Data().skin_find, id).value_or(false);
}

bool User::IsSkinUnlocked(int id) {
    return TryGetValue(Data().skin_unlock, id).value_or(false);
}

void User::IncreaseSkinCnt(int id, int val) {
    if (id >= 0) EntryOf(Change().skin_piece_cnt, id) += val;
}

void User::SetSkinFound(int id) {
    if (id >= 0) EntryOf(Change().skin_find, id) = true;
}

void User::SetSkinUnlocked(int id) {
    if (id >= 0) EntryOf(Change().skin_unlock, id) = true;
}

void User::SetSkinUnlockedAll() {
    // Covers the ids the list already has; one past its end stays locked until SetSkinUnlocked
    // grows the list.
    Change().skin_unlock.assign(Data().skin_unlock.size(), true);
}

int User::GetBannerCount(int id) {
    return TryGetValue(Data().banner_total_cnt, id).value_or(0);
}

int User::GetDailyBannerCount(int id) {
    if (IsOutOfRange(Data().banner_total_cnt, id)) return 0;
    // LoadFromLocal makes the three banner lists equally long, so one range check serves for all
    // of them. A count from another day is reset here, on reading.
    if (const int today = Time::LocalNow().Day(); Data().banner_daily_time[id] != today) {
        Change().banner_daily_cnt[id] = 0;
        Change().banner_daily_time[id] = today;
    }
    return Data().banner_daily_cnt[id];
}

void User::IncreaseBannerCount(int id) {
    if (IsOutOfRange(Data().banner_total_cnt, id)) return;
    // Read through the getter, so that a count of 7 from yesterday becomes 0 first and then 1, not
    // 8.
    const int today = GetDailyBannerCount(id) + 1;
    Change().banner_daily_cnt[id] = today;
    ++Change().banner_total_cnt[id];
}

const BigInteger& User::BigCoin::Value() {
    // Called for its loading: the balance is filled in by the same Init as the profile.
    Data();
    return Engine::Local<BigBalance>()._bigCoin;
}

void User::BigCoin::SetValue(const BigInteger& value) {
    Change();
    OnChangeBigCoinEvent().Raise(Engine::Local<BigBalance>()._bigCoin = value < 0 ? BigInteger(0) : value);
}

Event<const BigInteger&>& User::BigCoin::OnChangeBigCoinEvent() {
    return Engine::Local<BigBalance>().changed;
}

}  // namespace Tallowick::Core
