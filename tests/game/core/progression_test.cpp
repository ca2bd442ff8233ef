/*
 * Plays a small café through its progression: money, upgrades, boosts, stars and levels, paid
 * unlocks, the tutorial arrow and vibrations. The tests act through the hub, the pay zone and the
 * player, then read what the game shows or holds, such as a label, a balance or which objects are
 * active. Paying is the thread between many of them: standing on the zone moves money into the
 * current unlock, which raises the unlock count and sends the arrow on. Steps inside a test build
 * on the state the earlier ones left, so their order matters.
 */
#include "game/core/managers/option_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/core/progression/unlockable_buyer.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/unlocks/unlockable.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgressionTest : public CafeTest {
protected:
    static UnlockableBuyer& Zone() { return Get<UnlockableBuyer>("Managers/PayInZone"); }
    // AdjustMoney takes a difference, so this passes the wanted sum less the present one: with 150
    // in hand, SetMoney(8) adjusts by -142.
    static void SetMoney(int money) { Hub().AdjustMoney(money - static_cast<int>(Hub().PlayerMoney())); }
    static const std::string& Guidance() { return TutorialManager::Instance()->TutorialText()->GetText(); }
    // Gives an empty string while the arrow has no target, so a test can compare paths without
    // checking for null.
    static std::string ArrowTarget() {
        const Ref<Transform> target = TutorialManager::Instance()->CurrentTutorialArrowTarget;
        return target ? target->Object().Path() : "";
    }
    // Waits for the count to rise instead of for a fixed time, since how long paying takes depends
    // on the price. The caller must have provided enough money. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void BuyNext() {
        const int before = Hub().UnlockCount();
        StandOn("Managers/PayInZone");
        ASSERT_TRUE(RunUntil([&] { return Hub().UnlockCount() > before; }));
    }
};

TEST_F(ProgressionTest, MoneyIsCappedAndShownInShortUnits) {
    // The unit is chosen before rounding: 999,999 is 999.999 thousands, which rounds to "1000k"
    // and does not move up a unit. Two decimals are kept at most and trailing zeros dropped, so
    // 12,345 gives "12.35k".
    const std::pair<std::int64_t, std::string> cases[] = {{-400, "-400"},     {999, "999"},
                                                          {1000, "1k"},       {12'345, "12.35k"},
                                                          {999'999, "1000k"}, {2'500'000'000'000, "2.5t"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(GameManager::GetFormattedMoney(money), text);
    Hub().AdjustMoney(200'000);
    EXPECT_EQ(Hub().PlayerMoney(), 99'999);
    // The label rounds 99.999 thousands up, so it reads slightly more than the player holds.
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/Money/Amount").GetText(), "100k");
}

TEST_F(ProgressionTest, UpgradesCostTheirPriceOrNothingHappens) {
    const auto pricesOf = [](StatType stat, int levels) {
        std::vector<int> prices;
        // The upgrade sits in the loop's increment, so each price is read before the level it pays
        // for is taken. Passing true upgrades without spending money, which leaves the opening
        // balance for the purchases below.
        for (int i = 0; i < levels; ++i, Hub().UpgradeStat(stat, true)) prices.push_back(Hub().GetUpgradePrice(stat));
        return prices;
    };
    EXPECT_THAT(pricesOf(StatType::MoveSpeed, 5), ElementsAre(150, 200, 350, 500, 750));
    EXPECT_THAT(pricesOf(StatType::EmployeeLoader, 6), ElementsAre(450, 700, 1000, 1500, 2300, 3400));

    Hub().AdjustGem(19);
    // The first round takes one level for money and one for 10 gems, which lifts the stack from 3
    // to 5. The second finds 0 money and 9 gems, and must change nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Hub().UpgradeStat(StatType::Capacity, false);
        Hub().UpgradeStatForGem(StatType::Capacity);
    }
    EXPECT_FALSE(Hub().UpgradeFood(StackType::FOOD_01, 1));
    // Reopening first makes the checks read what was saved and not just what the running game
    // held.
    Reopen();
    EXPECT_EQ(Hub().PlayerMoney(), 0);
    EXPECT_EQ(Hub().PlayerGem(), 9);
    EXPECT_EQ(Player().StackCount(), 5);
}

TEST_F(ProgressionTest, BoostsAddUpInTimeAndOutlastAnUpgrade) {
    PlayerController& player = *Hub().PlayerController;
    const auto speed = [&] { return player.CharacterMovementController->MoveSpeed(); };
    // Two speed boosts of one second last two seconds together, while the capacity boost ends
    // after its one. At 1.5 seconds the stack is therefore back from 6 to 3, but the speed is
    // still raised.
    player.ApplyBuff(ItemType::MoveSpeed, 1);
    player.ApplyBuff(ItemType::MoveSpeed, 1);
    player.ApplyBuff(ItemType::Capacity, 1);
    Hub().UpgradeStat(StatType::MoveSpeed, true);
    EXPECT_EQ(Player().StackCount(), 6);
    RunFor(1.5);
    EXPECT_EQ(Player().StackCount(), 3);
    EXPECT_FLOAT_EQ(speed(), 6.9f);
    RunFor(1);

    // By now 2.5 seconds have passed and the speed boost is over too. A push of just 0.1 still
    // walks at full speed, and "up" on the stick runs along (1, 0, 1) because input is turned to
    // the view.
    CurrentInput().SetAxis(kVerticalAxis, 0.1f);
    RunFor(1);
    EXPECT_THAT(Flat(Player().Position()), IsNear(Normalized(Vec3(1, 0, 1)) * 3.4f, 0.02f));
}

TEST_F(ProgressionTest, ReviewsMakeStarsAndExperienceMakesLevels) {
    // A star comes at 100 points and resets them, so the extra 0.5 is not carried over. At five
    // stars the points stay at 100, and below zero they stop at 0 without costing a star.
    for (const auto& [stars, points, starsAfter, pointsAfter] :
         {std::tuple{2, 100.5f, 3, 0.f}, {5, 130.f, 5, 100.f}, {1, -3.f, 1, 0.f}}) {
        Hub().SetRating(stars);
        Hub().SetReviews(points);
        EXPECT_EQ(std::pair(Hub().Rating(), Hub().Reviews()), std::pair(starsAfter, pointsAfter));
    }
    // The small café's levels need 10, 20 and 30 experience in turn. With 25, the first level uses
    // 10 and the other 15 are 0.75 of the next 20. At 70 all three, 60 together, are passed, and
    // progress stays full.
    for (const auto& [experience, level, progress] :
         {std::tuple{0, 0, 0.f}, {10, 1, 0.f}, {25, 1, 0.75f}, {70, 3, 1.f}}) {
        Hub().SetPassExp(experience);
        EXPECT_EQ(std::pair(Hub().PassLevel(), Hub().CurrentPassProgress()), std::pair(level, progress));
        // The world map keeps its own copy of the level, which must follow because it decides when
        // the next map opens.
        EXPECT_EQ(Hub().WorldMapData().LevelofMap["Map_01"], level);
    }
}

TEST_F(ProgressionTest, TheZoneTakesGrowingSlicesAndNeverMoreThanThereIsOrIsOwed) {
    struct Case {
        int price, paid, money, slice;
        std::string label;
    };
    // The label is the price less what was paid and the new slice: 1000 - 500 - 60 gives "440".
    // The last three cases are the limits: at least 1 is taken, no more than the 5 in hand, and no
    // more than the 7 still owed.
    const Case cases[] = {{1000, 0, 5000, 30, "970"},
                          {1000, 500, 5000, 60, "440"},
                          {10, 0, 50, 1, "9"},
                          {1000, 0, 5, 5, "995"},
                          {1000, 993, 50, 7, "0"}};
    for (const Case& test : cases) {
        SetMoney(test.money);
        // Sets price and paid sum afresh, so that no case depends on the slices of the one before.
        Zone().SettingUnlockable(InCafe<Unlockable>("Counter"), test.price, test.paid);
        Zone().DoInteract(Player());
        EXPECT_EQ(Hub().PaidAmount() - test.paid, test.slice);
        EXPECT_EQ(test.money - Hub().PlayerMoney(), test.slice);
        EXPECT_EQ(Zone().PriceText->GetText(), test.label);
    }
    EXPECT_EQ(Hub().UnlockCount(), 0) << "It is the firing after the last slice that unlocks";
    // A price of 0 reads "FREE", whereas an unlock paid down to nothing reads "0" as in the last
    // case.
    Zone().SettingUnlockable(InCafe<Unlockable>("Counter"), 0, 0);
    EXPECT_EQ(Zone().PriceText->GetText(), "FREE");
}

TEST_F(ProgressionTest, AHalfPaidUnlockGoesOnAfterARestart) {
    // The counter costs 20, so paying in all 8 leaves the 12 expected after the restart.
    SetMoney(8);
    StandOn("Managers/PayInZone");
    RunFor(2);
    App->Quit();
    Reopen();
    EXPECT_EQ(Zone().PriceText->GetText(), "12");
    EXPECT_FALSE(Object("Cafe/Counter").IsActive());

    SetMoney(13);
    BuyNext();
    Reopen();
    EXPECT_TRUE(Object("Cafe/Counter").IsActive());
    // Of the 13, 12 finish the counter and 1 remains. The paid sum starts again at 0 for the next
    // item, and the unlock's experience reaches the first level.
    EXPECT_EQ(std::tuple(Hub().PlayerMoney(), Hub().PaidAmount(), Hub().PassLevel()), std::tuple(1, 0, 1));
    EXPECT_EQ(Zone().UnlockableName->GetText(), "Table");
}

TEST_F(ProgressionTest, AMapWithANumberOutOfItsRangeIsRefusedByFileAndPlace) {
    const Path repository = std::filesystem::canonical(ShippedContentFolders().back()).parent_path();
    const std::string cafe = Files::Read(repository / "tests/game/small_cafe.json").value();
    const std::string counter = R"("template": "templates/stations/counter", "position": [-6, 0, 3])";
    // Each case holds the text to find, its replacement and the place the error must name. Places
    // count from zero, so "PassLevelExp: 1" is the second of the three numbers.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("/Cafe/Counter", "price": 20)", R"("/Cafe/Counter", "price": -1000)",
         "unlockableItems: 0: price: -1000 is less than 0"},
        {R"("/Cafe/Sign", "price": 200)", R"("/Cafe/Sign", "price": 100000)",
         "unlockableItems: 18: price: 100000 is more than 99999"},
        {R"("/Cafe/Bin", "price": 10)", R"("/Cafe/Bin", "price": 10, "passExpReward": -10)",
         "unlockableItems: 6: passExpReward: -10 is less than 0"},
        {"[10, 20, 30]", "[10, -20, 30]", "GameManager: PassLevelExp: 1: -20 is less than 1"},
        {"[10, 20, 30]", "[10, 0, 30]", "GameManager: PassLevelExp: 1: 0 is less than 1"},
        {counter, counter + R"(, "scale": 1e30)", "Cafe: Counter: scale: 1e+30 is more than 1000"},
        {counter, R"("template": "templates/stations/counter", "position": [-6, 0, 1e30])",
         "Cafe: Counter: position: 1e+30 is more than 10000"},
    };
    for (const auto& [good, bad, place] : cases) {
        std::string broken = cafe;
        // Guards against a case that no longer matches the map file, as replacing at npos would
        // throw.
        ASSERT_NE(broken.find(good), std::string::npos) << good;
        broken.replace(broken.find(good), good.size(), bad);
        WriteContent("scenes/Map_01.json", broken);
        Relaunch();
        EXPECT_FALSE(CurrentScene().Open("Map_01")) << bad;
        // ElementsAre with one matcher also demands that there is exactly one error.
        EXPECT_THAT(Errors.Take(), ElementsAre(AllOf(HasSubstr("scenes/Map_01.json: "), HasSubstr(place))));
    }
    WriteContent("scenes/Map_01.json", cafe);
    Reopen();
    EXPECT_EQ(Hub().CurrentUnlockPrice(), 20);
}

TEST_F(ProgressionTest, TheMarkingFollowsAChangeOfLanguage) {
    EXPECT_EQ(Zone().UnlockableName->GetText(), "Counter");
    // No frame is run before the next check, so the label must change within this call.
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Zone().UnlockableName->GetText(), "카운터");
}

TEST_F(ProgressionTest, ABarrierGoesAndPushesThePlayerClear) {
    WriteContent("templates/barrier.json", R"({"children": [
        {"name": "Wall", "components": {"Unlockable": {"isDestroyedOnUnlock": true, "activateControlList": ["/Tape"],
            "unlockChangeObject": ["/Arch"], "ObjectToActivateOnTargeted": "/Mark", "playerTeleportPosition": "/Clear"}}},
        {"name": "Tape"}, {"name": "Arch"}, {"name": "Mark", "active": false}, {"name": "Clear", "position": [2, 0, 0]}]})");
    Template<>::Load("templates/barrier").Instantiate();
    const auto shown = [] {
        std::string names;
        for (const auto& part : Object("barrier").Children()) names += part->IsActive() ? part->Name + " " : "";
        return names;
    };
    // Targeting shows the mark. The arch stays hidden until the unlock, which then swaps it for
    // the wall, tape and mark.
    Get<Unlockable>("barrier/Wall").GetBuyingPoint();
    EXPECT_EQ(shown(), "Wall Tape Mark Clear ");
    Get<Unlockable>("barrier/Wall").Unlock(true);
    EXPECT_EQ(shown(), "Arch Clear ");
    EXPECT_NEAR(Player().Position().x, 1.7f, 0.02f);
}

TEST_F(ProgressionTest, TheTutorialLeadsFromTheZoneThroughAStepToWhatIsCarried) {
    EXPECT_EQ(ArrowTarget(), "/Managers/PayInZone");
    BuyNext();
    BuyNext();
    EXPECT_THAT(Guidance(), HasSubstr("counter"));
    EXPECT_EQ(ArrowTarget(), "/Cafe/Counter/Zone/Border");

    // Getting there is not the step: seating somebody is.
    StandAt("Counter/Zone");
    RunFor(0.2);
    EXPECT_THAT(Guidance(), HasSubstr("counter"));
    ASSERT_TRUE(RunUntil([] { return Guidance() == "Well done!"; }, 30));
    EXPECT_EQ(Prefs().GetInt("Tutorial_Map_01_seat_customer"), 1);
    StepAway();
    // With no money the zone is no target, which leaves the arrow to what is carried.
    SetMoney(0);
    Build({"Bin"});
    Give(Hands(), "trash");
    RunFor(2);
    EXPECT_EQ(Guidance(), "");
    EXPECT_EQ(ArrowTarget(), "/Cafe/Bin/Zone/Border");
    const auto& figure = Get<UI::Text>("Managers/Player/Guide/Pointer/Content/Label/Distance");
    EXPECT_EQ(figure.GetText(), "5m");
    EXPECT_TRUE(figure.Object().IsActiveInHierarchy());
    // Close by, the target is in plain view, and the figure would lie over the words of its marking.
    Object("Managers/Player")
        .GetTransform()
        .SetPosition(Object("Cafe/Bin/Zone").GetTransform().Position() + kRight * 2.0f);
    Step();
    EXPECT_FALSE(figure.Object().IsActiveInHierarchy());
    EXPECT_TRUE(Object("Managers/Player/Guide/Pointer/Arrow").IsActiveInHierarchy());

    // Money to pay in takes the arrow back from the carried trash. The wait gives the guide time
    // to look again.
    SetMoney(10);
    RunFor(1.1);
    EXPECT_EQ(ArrowTarget(), "/Managers/PayInZone");
}

TEST_F(ProgressionTest, VibrationsAreSpacedOut) {
    RunFor(0.1);
    Hub().VibrateHard();
    Step();
    Hub().VibrateShake();
    Step();
    Hub().VibrateNormal();
    const std::string journal = Files::Read(Data / "services/vibration.jsonl").value();
    // MatchesRegex must match the whole text, so exactly two lines may stand here for three
    // requests made a frame apart.
    EXPECT_THAT(journal, testing::MatchesRegex("[^\n]*:50,[^\n]*\n[^\n]*:10,[^\n]*\n"));
}

}  // namespace

}  // namespace Testing
