/*
 * Plays whole games in-process and checks what the bot achieved, in the café's state, the final
 * report and the remarks made on the way. Each test fills in Asked, gets a run from Start, and
 * either steps it with PlayUntil to look inside the open map or lets Play take it to its end. Runs
 * within a test share the data folder unless the test changes it, so a later run picks up the café
 * that an earlier one saved. Several tests rely on this: first a game is built or stopped halfway,
 * then it is loaded again. UseSmallCafe swaps in a tiny map through the overlay and has to come
 * before Start.
 */
#include "tools/playtest/playthrough.h"

#include <gmock/gmock.h>

#include "game/core/progression/game_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/screens/popups/ui_popup_base.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/nav_mesh_controller.h"
#include "platform/base/files.h"
#include "tests/support/error_log.h"
#include "tests/support/temp_folder.h"

namespace Playtest {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
// A constant, not just a macro, so the tests branch on it with a plain if and both forms compile
// in every build.
constexpr bool kIsWholeGame = false;
#else
constexpr bool kIsWholeGame = true;
#endif
/// Under the address sanitiser the bot plays the first part of the first map only.
constexpr int kUnlocksOfALongGame = kIsWholeGame ? Options::kAllUnlocks : 12;

class PlaythroughTest : public testing::Test {
protected:
    // The overlay is still empty here. What a test writes to Content before Start is what its run
    // finds.
    PlaythroughTest() { Asked.Launch = {.DataFolder = Data / "first", .Overlays = {Content.Path()}}; }

    /// Puts the tests' small café in the first map's place, with `extra` among its stations.
    void UseSmallCafe(std::string_view extra = {}) {
        // The shipped folder may be a link, so it is resolved before stepping to its neighbour.
        const Path tests = std::filesystem::canonical(ShippedContentFolders().back()).parent_path() / "tests";
        std::string scene = Files::Read(tests / "game/small_cafe.json").value();
        // The new text lands in the scene's list just before the floor's entry, so `extra` must be
        // whole objects, each followed by a comma. Should the floor's entry be missing, find
        // returns npos and insert throws.
        scene.insert(scene.find(R"({"name": "Floor")"), extra);
        Content.Write("scenes/Map_01.json", scene);
        Content.Write("settings/scenes.json", R"({"Scenes": ["Map_01"]})");
    }

    // The run keeps a callback into this fixture, so it must not outlive the test. Remarks are
    // cleared first, which leaves those of the latest run.
    Playthrough Start() {
        Remarks.clear();
        return {Asked, [this](const std::string& remark) { Remarks.push_back(remark); }};
    }

    /// Fails the test when the run is over first.
    static void PlayUntil(Playthrough& run, const std::function<bool()>& condition) {
        // Steps before it asks, so the condition first sees the game after a frame has run. A run
        // that ends on the very step that fulfils the condition still passes.
        do {
            run.Step();
        } while (!condition() && !run.IsOver());
        ASSERT_TRUE(condition());
    }

    // Works on its own copy of the report. LastFrame goes too, since a run that draws has one to
    // compare where a run that does not draw may have none.
    static std::string WithoutTimings(Report report) {
        report.MedianFrameMicroseconds = report.SlowFrameMicroseconds = 0;
        report.LastFrame.reset();
        return report.ToJson().Dump();
    }

    // Needs an open map. Conditions that may run earlier test Instance() for null first.
    static GameManager& Map() { return *GameManager::Instance(); }

    /// On the open map: every tutorial of what has been bought is done, and all pass rewards have been claimed but
    /// perhaps that of a level that the last unlock has just brought.
    static void ExpectEveryTutorialAndClaimDone() {
        // The newest unlock is left out, as its tutorial may still be under way: with a count of
        // 12, items 0 to 10 are checked. The count must be at least 1, or the span's length would
        // wrap round.
        for (const UnlockableItem& item : std::span(Map().GetUnlockableItems()).first(Map().UnlockCount() - 1))
            EXPECT_TRUE(TutorialManager::Instance()->IsTutorialCompleted(item.tutorialKey)) << item.tutorialKey;
        // A save without a claims list counts as no claims. At pass level 5, four claims are
        // enough.
        const std::optional<std::vector<PassDataItem>>& claims = Map().PassData().DataItemList;
        EXPECT_GE(claims ? std::ssize(*claims) : 0, Map().PassLevel() - 1) << Map().MapID();
    }

    Testing::ErrorLog Errors;
    Testing::TempFolder Data;
    Testing::TempFolder Content;
    Options Asked;
    std::vector<std::string> Remarks;
};

TEST_F(PlaythroughTest, TheWholeGameCanBePlayedThroughFromANewSave) {
    Asked.Unlocks = kUnlocksOfALongGame;
    Asked.IsTravelling = true;
    {
        // The block ends this run before the idle runs below load its save.
        Playthrough run = Start();
        if (kIsWholeGame) {
            // Stops on the first map once everything there is bought, because the check that
            // follows reads the open map and Play then travels on.
            PlayUntil(run, [] { return GameManager::Instance() && Map().IsAllUnlocked(); });
            ExpectEveryTutorialAndClaimDone();
        }
        const Report report = run.Play();

        ASSERT_TRUE(report.IsSuccess) << Remarks.back();
        EXPECT_EQ(report.Map, kIsWholeGame ? "Map_02" : "Map_01");
        // The target can be more than the map has to sell, so the smaller number is expected.
        EXPECT_EQ(report.Unlocked, std::min(kUnlocksOfALongGame, report.Unlockables));
        EXPECT_EQ(report.Errors, 0);
        EXPECT_GT(report.OrdersServed, 0);
        EXPECT_GT(report.LongestWalkSeconds, 1);
        EXPECT_LT(report.LongestWalkSeconds, 60);
        const auto travel = HasSubstr(" Travelled from Map_01 to Map_02");
        // Whatever else the bot remarks on is an errand that went wrong, so one remark of another
        // kind fails the test.
        EXPECT_THAT(Remarks, Each(AnyOf(HasSubstr(" Unlock "), HasSubstr(" Staff level "), travel)))
            << "The bot failed at an errand";
        EXPECT_THAT(Remarks, Contains(travel).Times(kIsWholeGame ? 1 : 0));
        ExpectEveryTutorialAndClaimDone();
        if (kIsWholeGame) {
            // As a player would, it has hired staff and then made them quicker where they could not keep up.
            const SceneData first = GameManager::GetSceneData("Map_01").value();
            // By now the second map is open, so the first one's staff are read from its save.
            EXPECT_GT(first.EmployeeServer + first.EmployeeCleaner + first.EmployeeLoader, 0);
            ASSERT_TRUE(report.FirstMealSeconds);
            EXPECT_LT(*report.FirstMealSeconds, 120);
        }
    }
    if (!kIsWholeGame) return;

    // Once built, each café serves with nobody at the controls.
    Asked.Unlocks.reset();
    // With no unlocks asked for, time alone ends the run. Thirty orders in 600 seconds is one
    // every 20 seconds.
    Asked.Seconds = 10 * 60;
    Asked.IsIdle = true;
    for (const char* map : {"Map_01", "Map_02"}) {
        Asked.Map = map;
        const Report idle = Start().Play();
        EXPECT_EQ(idle.Unlocked, idle.Unlockables) << map;
        EXPECT_GE(idle.OrdersServed, 30) << map;
        EXPECT_EQ(idle.Errors, 0) << map;
    }
}

TEST_F(PlaythroughTest, ItPlaysTheMapThatItIsAskedForAndOnlyThatMapsSave) {
    Asked.Map = "Map_02";
    Asked.Unlocks = 8;
    Playthrough run = Start();
    const Report report = run.Play();

    ASSERT_TRUE(report.IsSuccess) << Remarks.back();
    EXPECT_EQ(report.Map, "Map_02");
    EXPECT_EQ(report.Errors, 0);
    // Nothing was saved for the map that was passed over.
    EXPECT_EQ(GameManager::GetSceneData("Map_01"), std::nullopt);

    Asked.Map = "Map_09";
    // An unknown map is refused when the run is made, before a single step.
    EXPECT_THROW(Start(), Error);
}

TEST_F(PlaythroughTest, TheBotClaimsTheDailyRewardWhenItsButtonIsThere) {
    Asked.Unlocks = 3;
    Playthrough run = Start();
    PlayUntil(run, [] { return GameManager::Instance() != nullptr; });
    // As a pass level brings it in.
    CurrentScene().Find("Managers/MainView/Safe/SideButtons/DailyReward")->SetActive(true);
    // The default of -1 keeps a missing entry from passing for day 0, the value that the first
    // claim leaves.
    PlayUntil(run, [] { return Prefs().GetInt("dailyReward", -1) == 0; });
    // Checked at the moment of the claim, before the bot can spend any of the reward.
    EXPECT_EQ(Map().PlayerMoney(), GameManager::kStartingMoney + 100);
    PlayUntil(run, [] { return !CurrentScene().FindFirst<UIPopupBase>(); });
    EXPECT_TRUE(run.Play().IsSuccess);
}

TEST_F(PlaythroughTest, TheSameSeedGivesTheSameGameWhetherOrNotItIsDrawn) {
    UseSmallCafe();
    Asked.Unlocks = Options::kAllUnlocks;
    const Report first = Start().Play();
    const std::vector<std::string> firstStory = Remarks;
    ASSERT_TRUE(first.IsSuccess);

    // A fresh folder makes this a new game. In the old one it would load the finished café.
    Asked.Launch.DataFolder = Data / "drawn";
    Asked.Screenshot = Data / "last_frame.png";
    const Report drawn = Start().Play();
    EXPECT_EQ(WithoutTimings(drawn), WithoutTimings(first));
    EXPECT_EQ(Remarks, firstStory);
    EXPECT_GT(drawn.LastFrame.value().Triangles, 0);
    EXPECT_TRUE(std::filesystem::exists(Asked.Screenshot));

    Asked.Launch.DataFolder = Data / "other";
    Asked.Screenshot.clear();
    // The counterpart: another seed must change the report, or the equality above would prove
    // little.
    Asked.Seed = 2;
    EXPECT_NE(WithoutTimings(Start().Play()), WithoutTimings(first));
}

TEST_F(PlaythroughTest, ARunThatIsStoppedInTheMiddleOfAPaymentGoesOnFromThere) {
    UseSmallCafe();
    Asked.Unlocks = 8;
    Asked.Seconds = 600;
    int paid = 0;
    Report stopped;
    {
        Playthrough run = Start();
        // More than 10 paid towards the next unlock, but, as asserted below, not the whole price.
        PlayUntil(run, [] { return Map().UnlockCount() == 4 && Map().PaidAmount() > 10; });
        paid = Map().PaidAmount();
        ASSERT_LT(paid, Map().CurrentUnlockPrice());
        stopped = run.Finish();
    }
    EXPECT_FALSE(stopped.IsSuccess);

    Playthrough run = Start();
    // One step opens the map but gives the bot no turn yet, so the numbers are those that were
    // saved.
    run.Step();
    EXPECT_EQ(Map().UnlockCount(), 4);
    EXPECT_EQ(Map().PaidAmount(), paid);
    EXPECT_EQ(Map().PlayerMoney(), stopped.Money);

    // The second run may take only the rest: at a price of 50 with 12 paid, the money drops by 38,
    // not 50.
    const int leftToPay = Map().CurrentUnlockPrice() - paid;
    PlayUntil(run, [] { return Map().UnlockCount() == 5; });
    EXPECT_EQ(Map().PlayerMoney(), stopped.Money - leftToPay);
    EXPECT_TRUE(run.Play().IsSuccess);
}

TEST_F(PlaythroughTest, AStaffedCafeServesWhileTheIdleBotOnlyClosesPopups) {
    UseSmallCafe();
    Asked.Unlocks = Options::kAllUnlocks;
    const Report built = Start().Play();

    Asked.Unlocks.reset();
    Asked.Seconds = 120;
    Asked.IsIdle = true;
    Playthrough run = Start();
    run.Step();
    const Vec3 start = Flat(Map().Player->Position());
    const Ref<UIPopupBase> popup = CurrentScene().FindByName("Result")->GetComponent<UIPopupBase>();
    // Opened by hand, to give the idle bot something to close.
    popup->Open();
    const Report idle = run.Play();

    EXPECT_FALSE(popup->IsRunning());
    EXPECT_EQ(Flat(Map().Player->Position()), start);
    EXPECT_TRUE(idle.IsSuccess);
    EXPECT_EQ(idle.GameSeconds, 120);
    EXPECT_EQ(idle.Money, built.Money);
    EXPECT_GT(idle.OrdersServed, 0);
    EXPECT_LT(idle.OrdersServed, built.OrdersServed) << "Orders count for one run";
}

TEST_F(PlaythroughTest, AWalkThatNeverEndsShowsInTheReport) {
    UseSmallCafe();
    // The walk must pass 60 seconds, which leaves the first walker ten seconds to turn up.
    Asked.Seconds = 70;
    Playthrough run = Start();
    PlayUntil(run, [] { return bool(CurrentScene().FindFirst<NavMeshController>()); });
    // At this speed 70 seconds bring it 0.07 units further, so it cannot arrive in time.
    CurrentScene().FindFirst<NavMeshController>()->SetMoveSpeed(0.001f);

    EXPECT_GT(run.Play().LongestWalkSeconds, 60);
}

TEST_F(PlaythroughTest, TheBotGetsRoundAWallThatTheMapsMeshDoesNotKnow) {
    // A thin slanted wall that blocks bodies while the mesh still leads straight through it. The
    // bot has to notice that it is held up and find another way within 15 seconds.
    UseSmallCafe(R"({"position": [-3, 1, 1.5], "rotation": [0, 25, 0],
                     "components": {"NavMeshIgnore": {}, "BoxCollider": {"Size": [0.2, 2, 4]}}},)");
    Asked.Unlocks = 1;
    Asked.Seconds = 15;
    EXPECT_TRUE(Start().Play().IsSuccess) << Remarks.back();
}

TEST_F(PlaythroughTest, WhenItGivesUpItSaysWhereTheBotStoodAndWhatItWanted) {
    UseSmallCafe(
        R"({"position": [-6, 1, 3], "components": {"NavMeshIgnore": {}, "BoxCollider": {"Size": [9, 2, 9]}}},)");
    Asked.Unlocks = 1;
    // No Seconds are set, so this limit is what ends the run, at exactly 60.
    Asked.GiveUpSeconds = 60;
    const Report report = Start().Play();

    EXPECT_FALSE(report.IsSuccess);
    EXPECT_EQ(report.GameSeconds, 60);
    EXPECT_THAT(Remarks, Contains(AllOf(HasSubstr("Stuck."), HasSubstr("on the way to pay"))));
    // The position is left open in the pattern, while the 20 and the name of the wanted station
    // are fixed.
    EXPECT_THAT(Remarks.back(), ContainsRegex(R"(Giving up\. The bot stands at \(.+\), .+ 20 .+ for Counter)"));
}

}  // namespace
}  // namespace Playtest
