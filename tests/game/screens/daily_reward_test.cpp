/*
 * Plays the daily reward through its button and popup, with the app restarted on a chosen date for
 * each claim. Because every claim follows a restart, the running totals of money and gems also
 * show that earlier rewards were saved. The popup's ticks and today marks are read from the images
 * of its seven days.
 */
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kButton = "Managers/MainView/Safe/SideButtons/DailyReward";
constexpr std::string_view kPopup = "Managers/MainView/DailyReward";

class DailyRewardTest : public MapScreensTest {
protected:
    /// Starts the game on the morning of a day of March 2025, with the button that a pass level brings in.
    void OpenOnDay(int day, int hour = 9) {
        // The clock is an option of the start, so it has to be set before the map is reopened.
        Options.StartUtc = DateTime(2025, 3, day, hour);
        Reopen();
        Object(kButton).SetActive(true);
        Step();
    }
    void OpenPopup() {
        TapOn(kButton);
        RunFor(0.5);
    }
    static std::string Day(int index) {
        // The index counts from 0 and the names from 1. The first six days lie under Days and the
        // seventh under Week, so index 6 gives Week/Day7.
        return fmt::format("{}/Panel/Body/{}/Day{}", kPopup, index < 6 ? "Days" : "Week", index + 1);
    }
    static bool IsTicked(int index) { return Get<UI::Image>(Day(index) + "/Received/Tick").IsEnabled(); }
    static bool IsToday(int index) { return Get<UI::Image>(Day(index) + "/Today").IsEnabled(); }
};

TEST_F(DailyRewardTest, OneClaimADayGoesRoundTheWeekInTheCurrencyOfEachDay) {
    struct Reward {
        CurrencyType type;
        int amount;
    };
    // Eight claims for seven days: the last one is the first day's 100 again, after the week has
    // come round.
    constexpr Reward kWeek[] = {{CurrencyType::Money, 100}, {CurrencyType::Money, 200}, {CurrencyType::Gem, 5},
                                {CurrencyType::Money, 400}, {CurrencyType::Money, 600}, {CurrencyType::Gem, 10},
                                {CurrencyType::Gem, 25},    {CurrencyType::Money, 100}};
    std::int64_t money = GameManager::kStartingMoney, gems = 0;
    for (int claim = 0; claim < std::ssize(kWeek); ++claim) {
        SCOPED_TRACE(fmt::format("claim {}", claim + 1));
        // A missed day loses nothing: the week goes on where it was.
        OpenOnDay(3 + claim + (claim >= 4 ? 2 : 0));
        OpenPopup();
        ASSERT_TRUE(IsShown(kPopup));
        const int today = claim % 7;
        for (int day = 0; day < 7; ++day) {
            // On the eighth claim today is 7 % 7 = 0, so all ticks must be gone again.
            EXPECT_EQ(IsTicked(day), day < today) << "day " << day + 1;
            EXPECT_EQ(IsToday(day), day == today) << "day " << day + 1;
        }
        if (claim == 3) Draw();

        TapOn(Day(today));
        const auto [type, amount] = kWeek[claim];
        (type == CurrencyType::Money ? money : gems) += amount;
        EXPECT_EQ(Hub().PlayerMoney(), money);
        EXPECT_EQ(Hub().PlayerGem(), gems);
        EXPECT_TRUE(IsTicked(today));
        RunFor(0.5);
        EXPECT_EQ(Get<UI::Text>("Managers/MainView/Result/Panel/Count").GetText(), fmt::format("x {}", amount));
    }

    // Later on the same day the popup stays shut, and what was claimed stayed claimed.
    OpenOnDay(3 + 7 + 2, 21);
    EXPECT_EQ(Hub().PlayerMoney(), money);
    OpenPopup();
    EXPECT_FALSE(IsShown(kPopup));
    EXPECT_EQ(Prefs().GetString("LastRewardTime").substr(0, 11), "2025-03-12T");
}

TEST_F(DailyRewardTest, AClaimTimeThatCannotBeReadCountsAsNone) {
    // The number is the index of the day last claimed: with 2 stored, index 3 is on offer, and
    // claiming its 400 stores 3.
    Prefs().SetInt("dailyReward", 2);
    // Read with the month first, this would be a claim on the very day that the test opens, and
    // the popup would stay shut.
    Prefs().SetString("LastRewardTime", "3/5/2025 9:00:00 AM");
    Prefs().Flush();
    Step();
    OpenOnDay(5);
    OpenPopup();
    ASSERT_TRUE(IsShown(kPopup));
    EXPECT_TRUE(IsToday(3));
    TapOn(Day(3));
    EXPECT_EQ(Hub().PlayerMoney(), GameManager::kStartingMoney + 400);
    EXPECT_EQ(Prefs().GetInt("dailyReward"), 3);
    EXPECT_EQ(Prefs().GetString("LastRewardTime"), "2025-03-05T09:00:00");
}

}  // namespace
}  // namespace Testing
