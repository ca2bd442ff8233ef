/*
 * Keeps the play statistics in one struct that is loaded when the component is created, updated as
 * the game runs, and written to the preferences every minute, on pause, on leaving the scene and
 * after some events. Play time is counted per stage, and the total is summed from the stages. The
 * event methods add the common progress values to their own and pass the list to LogEvent, which
 * sorts it by type for the sender. The stage level must be loaded before the per-stage maps, since
 * it decides how many stages are read.
 */
#include "game/core/managers/custom_event_manager.h"

#include <charconv>

#include "analytics/analytics_sender.h"
#include "analytics/device/device_installation_info.h"
#include "analytics/session/session_time_tracker.h"
#include "app/app_state.h"
#include "app/startup/loader.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CustomEventManager> kCustomEventManager;

namespace AnalyticsV2 = Tallowick::Core::AnalyticsV2;
using Tallowick::Analytics::DeviceInfo::DeviceInstallationInfo;
using Tallowick::Core::App;

constexpr const char* kFirstLaunchKey = "LocalStatistics_FirstLaunchComplete";
constexpr const char* kLastPlayDateKey = "LocalStatistics_LastPlayDate";
constexpr const char* kTodayCountKey = "LocalStatistics_TodayCount";
constexpr const char* kStageLevelKey = "LocalStatistics_StageLevel";
constexpr const char* kMoneyKey = "LocalStatistics_MoneyQuantity";
constexpr const char* kGemKey = "LocalStatistics_GemQuantity";
constexpr const char* kLastUpgradeKey = "LocalStatistics_LastUpgradeTime";
constexpr const char* kChallengeKey = "LocalStatistics_ChallengePlaytime";
/// Bounds what a damaged stage number can make us load.
constexpr int kMaxStage = 10'000;

std::string PlaytimeKey(int stage) {
    return fmt::format("LocalStatistics_StagePlaytime_{0}", stage);
}

std::string MoneySpendKey(int stage) {
    return fmt::format("LocalStatistics_StageMoneySpend_{0}", stage);
}

// Gives nothing unless the whole text is a tick count below the year 10000. An empty text counts
// as wholly read, and so does a number too big for 64 bits, but both leave `ticks` at -1 and fail
// the range check.
std::optional<DateTime> StoredPlayDate() {
    const std::string text = Prefs().GetString(kLastPlayDateKey);
    const char* end = text.data() + text.size();
    std::int64_t ticks = -1;
    const bool isWhole = std::from_chars(text.data(), end, ticks).ptr == end;
    if (!isWhole || ticks < 0 || ticks >= DateTime(10'000, 1, 1).Ticks()) return std::nullopt;
    return DateTime::FromTicks(ticks);
}

// Compares calendar dates, not hours: 23:59 yesterday is before today even two minutes later. A
// moment in the future, as after the clock is set back, is not.
bool IsBeforeToday(DateTime moment) {
    return moment.Date() < Time::LocalNow().Date();
}

}  // namespace

// Sums in 64 bits and caps the result, so two stages of 1,500,000,000 give 2,147,483,647 instead
// of overflowing int.
int LocalStatistics::TotalMoneySpend() const {
    std::int64_t total = 0;
    for (const auto& [stage, spent] : stageMoneySpend) total += spent;
    return static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
}

void CustomEventManager::OnStart() {
    if (App::IsInitialized()) OnSessionStarted();
    // Each map has its own manager, and the next one loads what this one leaves.
    CurrentScene().Leaving.Subscribe(this, &CustomEventManager::OnQuit);
}

void CustomEventManager::OnUpdate() {
    saveTimer += Time::Delta();
    if (saveTimer >= SAVE_INTERVAL) {
        SaveStatistics();
        saveTimer = 0;
    }
    // Looks the stage up without creating it, so time counts only for a stage that already has an
    // entry.
    if (const auto stage = stats.stagePlaytimes.find(CurrentStageLevel); stage != stats.stagePlaytimes.end())
        stage->second += Time::Delta();
    // The sum walks every stage, so it is renewed at intervals. Code that needs the present value
    // calls SumOfPlaytimes itself.
    totalPlayTimer += Time::Delta();
    if (totalPlayTimer >= TOTAL_PLAY_TIME_UPDATE_INTERVAL) {
        stats.totalPlaytime = SumOfPlaytimes();
        totalPlayTimer = 0;
    }
}

void CustomEventManager::OnPause(bool pauseStatus) {
    if (pauseStatus) return SaveStatistics();
    // Coming back on the same date leaves the count alone; coming back on a later one starts it at
    // 1. The exchange fetches the old date before the present time replaces it.
    if (IsBeforeToday(std::exchange(stats.lastPlayDate, Time::LocalNow()))) stats.todayCount = 1;
    RefreshDays();
    SaveStatistics();
    if (App::IsInitialized()) OnSessionStarted();
}

void CustomEventManager::InitializeStatistics() {
    Preferences& prefs = Prefs();
    if (!prefs.HasKey(kFirstLaunchKey)) prefs.SetInt(kFirstLaunchKey, 1);
    RefreshDays();
    // Must be read before SaveStatistics below, which overwrites the stored date with the present
    // time.
    const std::optional<DateTime> lastPlay = StoredPlayDate();
    stats.lastPlayDate = lastPlay.value_or(Time::LocalNow());
    // A stored count of 2 becomes 3 on the same date, but 1 on a later date or when no date can be
    // read.
    stats.todayCount = !lastPlay || IsBeforeToday(*lastPlay) ? 1 : prefs.GetInt(kTodayCountKey) + 1;
    // Clamped before the two loaders run, since they loop from 1 to this level: 0 becomes 1, and
    // 50,000 becomes 10,000.
    stats.stageLevel = std::clamp(prefs.GetInt(kStageLevelKey, 1), 1, kMaxStage);
    stats.moneyQuantity = prefs.GetInt(kMoneyKey);
    stats.gemQuantity = prefs.GetInt(kGemKey);
    LoadStagePlaytimes();
    LoadStageMoneySpend();
    stats.challengePlaytime = prefs.GetFloat(kChallengeKey);
    stats.totalPlaytime = SumOfPlaytimes();
    stats.lastPermanentUpgradeTime = prefs.GetFloat(kLastUpgradeKey);
    SaveStatistics();
}

// Makes an entry for each stage up to the highest, which OnUpdate needs before it can add time to
// one.
void CustomEventManager::LoadStagePlaytimes() {
    for (int stage = 1; stage <= stats.stageLevel; ++stage)
        stats.stagePlaytimes[stage] = Prefs().GetFloat(PlaytimeKey(stage));
}

void CustomEventManager::LoadStageMoneySpend() {
    for (int stage = 1; stage <= stats.stageLevel; ++stage)
        stats.stageMoneySpend[stage] = Prefs().GetInt(MoneySpendKey(stage));
}

void CustomEventManager::SaveStatistics() const {
    Preferences& prefs = Prefs();
    // Writes the present time, not `stats.lastPlayDate`, so the stored date tells when the
    // statistics were last saved.
    prefs.SetString(kLastPlayDateKey, std::to_string(Time::LocalNow().Ticks()));
    prefs.SetInt(kTodayCountKey, stats.todayCount);
    prefs.SetInt(kStageLevelKey, stats.stageLevel);
    prefs.SetInt(kMoneyKey, stats.moneyQuantity);
    prefs.SetInt(kGemKey, stats.gemQuantity);
    prefs.SetFloat(kLastUpgradeKey, stats.lastPermanentUpgradeTime);
    for (const auto& [stage, seconds] : stats.stagePlaytimes) prefs.SetFloat(PlaytimeKey(stage), seconds);
    for (const auto& [stage, spent] : stats.stageMoneySpend) prefs.SetInt(MoneySpendKey(stage), spent);
    prefs.SetFloat(kChallengeKey, stats.challengePlaytime);
    prefs.Flush();
}

void CustomEventManager::RefreshDays() {
    stats.calendarDay = DeviceInstallationInfo::GetDaysSinceInstallation();
    stats.playDay = DeviceInstallationInfo::GetActiveDaysCount();
}

// The stage times are what is saved. The total is not stored but derived from them, so the two
// agree after a restart.
float CustomEventManager::SumOfPlaytimes() const {
    float total = 0;
    for (const auto& [stage, seconds] : stats.stagePlaytimes) total += seconds;
    return total;
}

CustomEventManager::Parameters CustomEventManager::WithProgress(const Parameters& more) const {
    Parameters all{{"calendar_day", stats.calendarDay}, {"play_day", stats.playDay}, {"stage_level", stats.stageLevel}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Each value holds one of three types, and that type picks its group: int goes to the long group,
// float to the double group. Changing a value's type at the call therefore moves the parameter to
// another group.
void CustomEventManager::LogEvent(CustomEventType eventType, const Parameters& parameters) {
    if (!Tallowick::Core::Loader::IsDone()) return;
    AnalyticsV2::CustomEventStringParamGroup stringParamGroup;
    AnalyticsV2::CustomEventLongParamGroup longParamGroup;
    AnalyticsV2::CustomEventDoubleParamGroup doubleParamGroup;
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) stringParamGroup.Add(key, *text);
        if (const auto* integer = std::get_if<int>(&value)) longParamGroup.Add(key, *integer);
        if (const auto* real = std::get_if<float>(&value)) doubleParamGroup.Add(key, *real);
    }
    // An exception from the sender is logged and costs only this event; the game goes on.
    try {
        AnalyticsV2::AnalyticsSender::CustomEvent().Send(EnumName(eventType), stringParamGroup.ToList(),
                                                         longParamGroup.ToList(), doubleParamGroup.ToList());
    } catch (const std::exception& error) {
        Log::Error("Analytics event logging failed: {}", error.what());
    }
}

void CustomEventManager::OnSessionStarted() {
    stats.totalPlaytime = SumOfPlaytimes();
    LogEvent(CustomEventType::AppStart,
             WithProgress({{"total_playtime", stats.totalPlaytime},
                           {"today_count", stats.todayCount},
                           {"session_count", Tallowick::Analytics::Session::SessionTimeTracker::GetSessionCount()}}));
}

// Any call makes the stage current, but the rest runs only for a new highest stage. With 3 as the
// highest, opening 2 stops at the return, while opening 4 sends stage_level 4 with the play time
// and spending of stage 3.
void CustomEventManager::OnStageOpen(int stageLevel) {
    CurrentStageLevel = stageLevel;
    if (stageLevel <= stats.stageLevel) return;
    stats.stageLevel = stageLevel;
    stats.stagePlaytimes[stageLevel] = 0;
    stats.stageMoneySpend[stageLevel] = 0;
    LogEvent(CustomEventType::Stage_Open, WithProgress({{"stage_playtime", stats.stagePlaytimes[stageLevel - 1]},
                                                        {"total_playtime", SumOfPlaytimes()},
                                                        {"stage_money_spend", stats.stageMoneySpend[stageLevel - 1]},
                                                        {"total_money_spend", stats.TotalMoneySpend()}}));
    SaveStatistics();
}

void CustomEventManager::OnStarLevelup(int starLevel) {
    LogEvent(CustomEventType::Star_Levelup, WithProgress({{"current_stage_level", CurrentStageLevel},
                                                          {"star_level", starLevel},
                                                          {"stage_playtime", stats.stagePlaytimes[stats.stageLevel]}}));
}

void CustomEventManager::OnRVWatched(const std::string& placement) {
    LogEvent(CustomEventType::RV_Watched, WithProgress({{"Placement", placement},
                                                        {"total_playtime", SumOfPlaytimes()},
                                                        {"money_quantity", stats.moneyQuantity},
                                                        {"gem_quantity", stats.gemQuantity},
                                                        {"total_money_spend", stats.TotalMoneySpend()}}));
}

void CustomEventManager::OnLeafletChallengeStart() {
    stats.challengePlaytime = 0;
    SaveStatistics();
}

void CustomEventManager::OnLeafletChallengeEnd(int finalRank, int finalScore) {
    LogEvent(CustomEventType::LeafletChallenge_End, WithProgress({{"final_rank", finalRank},
                                                                  {"final_score", finalScore},
                                                                  {"challenge_playtime", stats.challengePlaytime}}));
}

void CustomEventManager::OnPlaytimeRewardGet(int rewardNumber) {
    LogEvent(CustomEventType::PlaytimeReward_Get, WithProgress({{"reward_number", rewardNumber}}));
}

void CustomEventManager::OnPermanentUpgradeUnlocked(int starLevel, int upgradeIndex) {
    // Stores the time of this unlock and yields that of the one before. With 600 stored and 1500
    // played, the event tells 900; a stored 0 stands for no earlier unlock and gives 0.
    const float previous = std::exchange(stats.lastPermanentUpgradeTime, stats.totalPlaytime);
    const float sincePrevious = previous == 0 ? 0 : stats.totalPlaytime - previous;
    // The casts drop the fractions and put both times in the long group.
    LogEvent(CustomEventType::PermanentUpgrade_Unlocked,
             WithProgress({{"star_level", starLevel},
                           {"upgrade_index", upgradeIndex},
                           {"total_playtime", static_cast<int>(stats.totalPlaytime)},
                           {"time_to_next_upgrade", static_cast<int>(sincePrevious)}}));
    SaveStatistics();
}

void CustomEventManager::OnDailyQuestReset(int missionId, float missionProgress, int rewardClaimed, int rvWatched) {
    LogEvent(CustomEventType::DailyQuest_Reset, WithProgress({{"mission_id", missionId},
                                                              {"mission_progress", missionProgress},
                                                              {"reward_claimed", rewardClaimed},
                                                              {"rv_watched", rvWatched}}));
}

}  // namespace Tarnmoor
