#pragma once

#include <map>
#include <variant>

#include "game/core/common.h"

namespace Tarnmoor {

/// The game's own analytics events, which are sent under these names.
enum class CustomEventType {
    AppStart,
    Stage_Open,
    Star_Levelup,
    RV_Watched,
    LeafletChallenge_End,
    PlaytimeReward_Get,
    PermanentUpgrade_Unlocked,
    DailyQuest_Reset,
};

/// What the device remembers about the playing. Times are in seconds.
struct LocalStatistics {
    int calendarDay = 0;  ///< Days since the installation.
    int playDay = 0;      ///< Days with play, after the first.
    int stageLevel = 1;   ///< The highest stage opened.
    float totalPlaytime = 0;
    int todayCount = 0;  ///< Starts on this local date.
    int moneyQuantity = 0;
    int gemQuantity = 0;
    int medalQuantity = 0;  ///< Not saved.
    std::map<int, int> stageMoneySpend;
    std::map<int, float> stagePlaytimes;
    float challengePlaytime = 0;
    DateTime lastPlayDate;  ///< Local.
    float lastPermanentUpgradeTime = 0;

    int TotalMoneySpend() const;
};

/// Counts the play time, keeps the statistics in the preferences, and sends events with them attached.
class CustomEventManager : public SingletonBase<CustomEventManager> {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

    static constexpr float SAVE_INTERVAL = 60;
    static constexpr float TOTAL_PLAY_TIME_UPDATE_INTERVAL = 10;

    int CurrentStageLevel = 1;    ///< The stage whose play time grows.
    bool ShowNoAdsPopup = false;  ///< The offer has been made.

    void OnCreate() override { InitializeStatistics(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override { SaveStatistics(); }

    /// Its `totalPlaytime` is up to ten seconds behind.
    const LocalStatistics& Stats() const { return stats; }
    void SaveStatistics() const;
    /// Dropped until the loading screen is through. It never throws.
    static void LogEvent(CustomEventType eventType, const Parameters& parameters);

    void OnSessionStarted();
    void OnStageOpen(int stageLevel);
    void OnStarLevelup(int starLevel);
    void OnRVWatched(const std::string& placement);
    void OnLeafletChallengeStart();
    void OnLeafletChallengeEnd(int finalRank, int finalScore);
    void OnPlaytimeRewardGet(int rewardNumber);
    void OnPermanentUpgradeUnlocked(int starLevel, int upgradeIndex);
    void OnDailyQuestReset(int missionId, float missionProgress, int rewardClaimed, int rvWatched);

    void UpdateMoneyQuantity(int amount) { stats.moneyQuantity = amount; }
    void UpdateGemQuantity(int amount) { stats.gemQuantity = amount; }
    void UpdateMedalQuantity(int amount) { stats.medalQuantity = amount; }
    void AddMoneySpend(int amount) { stats.stageMoneySpend[CurrentStageLevel] += amount; }

private:
    void InitializeStatistics();
    // Of every stage up to the highest that was opened.
    void LoadStagePlaytimes();
    void LoadStageMoneySpend();
    void RefreshDays();
    float SumOfPlaytimes() const;
    /// What every event tells, followed by `more`.
    Parameters WithProgress(const Parameters& more) const;

    LocalStatistics stats;
    float saveTimer = 0;
    float totalPlayTimer = 0;
};

}  // namespace Tarnmoor
