/*
 * Checks what the game writes to its preferences, when it writes, and how it reads back damaged or
 * odd records. Most tests plant a record or cause a save, then compare the file with the running
 * game. The file is read through a second Preferences object, so only what has reached the disk
 * counts. Full disks are imitated with a process-wide limit on file size, which has to be lifted
 * again before later saves can work.
 */
#include <csignal>

#include <sys/resource.h>

#include "app/file_save_util.h"
#include "game/core/managers/option_manager.h"
#include "game/screens/widgets/text_widgets.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavingTest : public CafeTest {
protected:
    // The flush must come before the reopening, so that the planted text is on disk when the game
    // reads its records.
    void ReopenWith(const std::string& key, const std::string& text) {
        Prefs().SetString(key, text);
        Prefs().Flush();
        Reopen();
    }
    // Opens the file anew on each call, so values the running game has set but not flushed do not
    // show.
    std::string OnDisk(std::string_view key) const { return Preferences(Data / "prefs.db").GetString(key); }
};

/// Lets no file grow, as on a full disk, or lets them grow again.
void SetDiskFull(bool isFull) {
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard limit stays unlimited, as an ordinary process could
    // not raise it again.
    const rlimit limit{isFull ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SavingTest, AFullDiskIsToldToThePlayerInTheirLanguageOnceUntilASaveHasWorked) {
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Korean);
    RunFor(1);
    const Ref<HUDToast> toast = CurrentScene().FindFirst<HUDToast>(Search::All);
    ASSERT_TRUE(toast);
    // Both counters run on through the two streaks, which is why the toasts are compared with the
    // streak's number.
    int toastsShown = 0, frames = 0;
    // Saves of every kind for some seconds, as the café makes them, counting the toasts that come up.
    const auto play = [&](double seconds) {
        // Rounds because the division may land just under a whole number, and truncating would
        // then lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Hub().AdjustMoney(1);
            Prefs().SetInt("frames", ++frames);
            Prefs().Flush();
            if (frame % 10 == 0) Tallowick::Core::FileSaveUtil::Save("notes", std::to_string(frame));
            const bool wasShown = toast->Object().IsActive();
            Step();
            // Counts only the change from hidden to shown, so a toast that stays up for many
            // frames counts once.
            toastsShown += !wasShown && toast->Object().IsActive() ? 1 : 0;
        }
    };
    const auto countOf = [](const std::vector<std::string>& lines, std::string_view part) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };

    // The second streak shows that a save that worked makes the next failure worth telling again.
    for (const int streak : {1, 2}) {
        SCOPED_TRACE(fmt::format("streak {}", streak));
        SetDiskFull(true);
        play(1);
        EXPECT_EQ(toast->GetComponent<UI::Text>()->GetText(), "진행 상황을 저장할 수 없어요");
        // Saves go on failing for another 20 seconds, yet neither a second toast nor further
        // errors may come.
        play(20);
        SetDiskFull(false);
        EXPECT_EQ(toastsShown, streak);
        const std::vector<std::string> errors = Errors.Take();
        // Preferences and FileSaveUtil each report their own failure once per streak, which makes
        // the two errors in all.
        EXPECT_EQ(countOf(errors, "Progress cannot be saved"), 1) << testing::PrintToString(errors);
        EXPECT_EQ(countOf(errors, "[FileSaveUtil - Save]"), 1) << testing::PrintToString(errors);
        EXPECT_EQ(errors.size(), 2) << testing::PrintToString(errors);
        play(5);
        EXPECT_EQ(toastsShown, streak);
        // The last number set must be on disk, so the saves that failed have cost nothing in the
        // end.
        EXPECT_EQ(Preferences(Data / "prefs.db").GetInt("frames"), frames);
    }
    // One per streak, although many flushes failed in each.
    EXPECT_EQ(Prefs().FailureCount(), 2);
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());
}

TEST_F(SavingTest, ANewMapWritesItsRecordsInTheFixedLayout) {
    // The text is compared whole, so the order of the keys and the nulls for unset lists are part
    // of the layout. Once the game has opened the map, FoodLevel is filled with zeros, as checked
    // below.
    EXPECT_EQ(ToJson(SceneData{"Map_01", 150}).Dump(),
              R"({"RestaurantID":"Map_01","Money":150,"UnlockCount":0,"EmployeeServer":0,"EmployeeCleaner":0,)"
              R"("EmployeeLoader":0,"PaidAmount":0,"Rating":0,"Reviews":0.0,"FoodLevel":null,"SelectTableList":null})");
    EXPECT_THAT(OnDisk(kMapKey), HasSubstr(R"("Money":150,)"));
    EXPECT_THAT(OnDisk(kMapKey), HasSubstr(R"("FoodLevel":{"FOOD_01":0,"FOOD_02":0,)"));
    EXPECT_EQ(OnDisk("PlayerData_Map_01_v3"), R"({"MoveSpeed":0,"Capacity":0})");
    EXPECT_EQ(OnDisk("LevelPassData_Map_01_v3"), R"({"PassExp":0,"DataItemList":[]})");
    EXPECT_EQ(OnDisk("InventoryData_v3"),
              R"({"Gem":0,"EquippedItemList":[],"EquipmentItemList":[],"EquippedSkinIndex":0,"SkinList":null})");
    EXPECT_THAT(
        OnDisk("WorldProgressData_v3"),
        testing::AllOf(HasSubstr(R"({"DataItemList":{"Map_01":{"PreviousMap":null,"LevelRequiredInPreviousMap":0},)"),
                       HasSubstr(R"("HasVisitedMap":{"Map_01":true,"Map_02":false,)")));
}

TEST_F(SavingTest, MoneyIsSavedEveryTenSecondsOnAPauseAndOnLeavingTheMap) {
    WriteContent("scenes/Elsewhere.json", R"({"objects": []})");
    // The 9.2 seconds add to the one run before each occasion and so pass the ten-second mark.
    // Loading the other scene comes last because it leaves the map the rest need.
    const std::function<void()> occasions[] = {[&] { RunFor(9.2); }, [&] { App->SetPaused(true); },
                                               [&] { App->SetPaused(false); },
                                               [&] { CurrentScene().Load("Elsewhere"); }};
    for (const auto& occasion : occasions) {
        Hub().AdjustMoney(1);
        // Taken before the occasion, since the last one leaves the map. The closing comma keeps 15
        // from matching 151.
        const std::string balance = fmt::format(R"("Money":{},)", Hub().PlayerMoney());
        RunFor(1);
        EXPECT_THAT(OnDisk(kMapKey), testing::Not(HasSubstr(balance)));
        occasion();
        Step(2);
        EXPECT_THAT(OnDisk(kMapKey), HasSubstr(balance));
    }
}

TEST_F(SavingTest, ARecordThatDoesNotParseIsSetAsideAndNeverOverwritten) {
    // The first text is cut off, while the second is valid JSON with words where a number belongs.
    // The second gets ".corrupt.2" because the first copy holds the plain name and must be kept.
    for (const auto& [text, aside] : {std::pair{R"({"Money":12)", ".corrupt"}, {R"({"Money":"lots"})", ".corrupt.2"}}) {
        ReopenWith(kMapKey, text);
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(kMapKey)));
        EXPECT_EQ(OnDisk(std::string(kMapKey) + aside), text);
        // The map then starts with its opening 150, as a new one does.
        EXPECT_EQ(Hub().PlayerMoney(), 150);
    }
}

TEST_F(SavingTest, OddValuesReadAsSoundOnes) {
    Prefs().SetString("WorldProgressData_v3", R"({"LevelofMap":null,"IsPurchasedMap":{"Map_02":true}})");
    // A negative capacity reads as level 0, hence the stack of 3 below, and the unknown key does
    // no harm.
    Prefs().SetString("PlayerData_Map_01_v3", R"({"Capacity":-4,"Later":1})");
    // The money is the largest 64-bit number and is cut to the cap. Food may be keyed by number:
    // "101" sets FOOD_02 to 1. FOOD_03's 7 is held at 2, and FOOD_01, which is left out, reads 0.
    ReopenWith(kMapKey, R"({"Money":9223372036854775807,"UnlockCount":-3,"FoodLevel":{"101":1,"FOOD_03":7}})");

    EXPECT_EQ(Hub().UnlockCount(), 0);
    EXPECT_EQ(Hub().PlayerMoney(), GameManager::kMostMoney);
    EXPECT_EQ(Player().StackCount(), 3);
    EXPECT_EQ(Store().GetFoodInfo(StackType::FOOD_01)->Level(), 0);
    EXPECT_EQ(Store().GetFoodInfo(StackType::FOOD_02)->Level(), 1);
    EXPECT_EQ(Store().GetFoodInfo(StackType::FOOD_03)->Level(), 2);

    WorldMapData& world = Hub().WorldMapData();
    EXPECT_TRUE(world.IsUnlock("Map_01") && world.IsPurchasedMap["Map_01"]);
    // Having bought Map_02 is not enough: it opens only once Map_01 reaches the level set below.
    EXPECT_FALSE(world.IsUnlock("Map_02") || world.IsUnlock("Map_03"));
    world.LevelofMap["Map_01"] = 10;
    EXPECT_TRUE(world.IsUnlock("Map_02"));
}

TEST_F(SavingTest, AFinishedMapComesBackWholeAndQuietly) {
    // A count of 999 is more than the map has items and reads as all of them. Table choice 2
    // counts from zero, so it shows Table3 and Chair3.
    ReopenWith(kMapKey, R"({"UnlockCount":999,"SelectTableList":{"Table":2}})");
    EXPECT_TRUE(Hub().IsAllUnlocked());
    EXPECT_FALSE(Object("Managers/PayInZone").IsActive() || Object("Managers/MainView/NextTarget").IsActive());
    EXPECT_EQ(Store().TableSeatList.size(), 2);
    EXPECT_TRUE(Object("Cafe/Table/Model/Table3").IsActive() && Object("Cafe/Table/SeatB/Chair3").IsActive());
    EXPECT_FALSE(Object("Cafe/Table/Model/Table1").IsActive() || Object("Cafe/Table/SeatB/Chair1").IsActive());
    // The record planted no experience, so it has to follow from the unlocks at 10 each.
    EXPECT_EQ(Hub().PassExp(), 10 * Hub().UnlockCount());
    EXPECT_THAT(OnDisk("WorldProgressData_v3"), HasSubstr(R"("IsPurchasedMap":{"Map_01":true,"Map_02":true)"));
}

TEST_F(SavingTest, OptionsStartInTheDevicesLanguageAndAreSavedOnceChanged) {
    Options.Device.Language = SystemLanguage::Japanese;
    Reopen();
    EXPECT_FALSE(Prefs().HasKey("OptionData"));
    // Changing one option writes the whole record, including the Japanese in use. The device's
    // later switch to French therefore has no effect.
    OptionManager::Instance()->SetTargetFrameRate(30);
    Options.Device.Language = SystemLanguage::French;
    Reopen();
    EXPECT_EQ(OnDisk("OptionData"), R"({"IsOnMusic":true,"IsOnSound":true,"IsOnVibrate":true,"TargetFrameRate":30,)"
                                    R"("SelectLanguage":22,"IsTestAds":true,"IsTestAds2":true})");
    EXPECT_EQ(CurrentDevice().TargetFrameRate, 30);
}

}  // namespace

}  // namespace Testing
