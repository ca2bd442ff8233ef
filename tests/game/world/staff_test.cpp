/*
 * Watches the café's employees at work: how the task board hands out jobs, how each trade carries,
 * serves, cooks and cleans, and how they cope when the player gets there first. Employees act on
 * their own once built, so a test sets up stock or dirt, builds the staff it needs and runs time
 * until the result shows. The last test lets the whole café run and balances its books.
 */
#include "game/world/actors/tasker_controller.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

using enum StackType;

class StaffTest : public CafeTest {
protected:
    // Every test starts from the basic café; staff and further stations are added by the tests
    // that need them.
    StaffTest() { BuildBasics(); }

    static BaseStack& HandsOf(std::string_view employee) { return *InCafe<TaskerController>(employee).Stack; }
    static BaseStack& Tray() { return InCafe<BaseStack>("Coffee/Tray/Stack"); }
    static BaseStack& Shelf() { return InCafe<BaseStack>("Coffee/Shelf/Stack"); }
};

TEST_F(StaffTest, TheBoardOffersTheLongestWaitingOrTheNearestFreeTask) {
    TaskManager& board = *TaskManager::Instance();
    const Ref a = InCafe<TaskableController>("Table/SeatA"), b = InCafe<TaskableController>("Table/SeatB");
    board.RegisterTask(*a, MakeTask({TaskType::SERVE, FOOD_01, TaskArea::AREA_1}));
    // This task names no food. In a query NONE matches anything, but a task with NONE does not
    // answer a query for FOOD_01, as the AREA_2 check below shows.
    board.RegisterTask(*b, MakeTask({TaskType::SERVE, NONE, TaskArea::AREA_2}));
    a->LastOccupiedTime = 5;

    // Without a position the seat that was occupied longest ago wins, which is b, as a was last
    // occupied at 5. With a position the nearer seat wins.
    EXPECT_EQ(board.GetTask(TaskType::SERVE, NONE, TaskArea::NONE, {}).Endpoint, b);
    EXPECT_EQ(board.GetTask(TaskType::SERVE, NONE, TaskArea::NONE, a->Position()).Endpoint, a);
    EXPECT_EQ(board.GetTask(TaskType::SERVE, NONE, TaskArea::AREA_1, {}).Endpoint, a);
    EXPECT_FALSE(board.GetTask(TaskType::SERVE, FOOD_01, TaskArea::AREA_2, {}).Task);
    // A task that is being worked on is not offered again.
    board.GetTask(TaskType::SERVE, FOOD_01, TaskArea::NONE, {}).Task->IsOccupied = true;
    EXPECT_FALSE(board.GetTask(TaskType::SERVE, FOOD_01, TaskArea::NONE, {}).Task);
}

TEST_F(StaffTest, ATrainedServerIsFasterAndFetchesForTwoBeforeServingEither) {
    // Upgraded before the server is built; three levels give 0.4 more speed and a load of two.
    for (int level = 0; level < 3; ++level) Hub().UpgradeStat(StatType::EmployeeServer, true);
    Build({"Cashier"});
    ASSERT_TRUE(RunUntil([&] { return Store().OpenOrderCount(FOOD_01) == 2; }, 30));
    Give(Shelf(), "hot_coffee", 3);
    Build({"Server"});

    EXPECT_FLOAT_EQ(InCafe<NavMeshController>("Server").Speed(), InCafe<TaskerController>("Server").MoveSpeed + 0.4f);
    // Both coffees must be in hand at the same time, which shows that the server did not deliver
    // the first before fetching the second.
    EXPECT_TRUE(RunUntil([&] { return HandsOf("Server").Count() == 2; }));
    EXPECT_TRUE(RunUntil([&] { return Store().OpenOrderCount(FOOD_01) == 0; }));
    // Three coffees were put out for two orders, so one is left.
    EXPECT_EQ(Shelf().Count(), 1);
}

TEST_F(StaffTest, ALoaderAndACookFillTheShelfAndThenRest) {
    // Read before the cook is built, while it still stands at its place in the layout.
    const Vec3 restSpot = Object("Cafe/Cook").Position();
    Build({"Loader", "Cook"});
    RunFor(90);
    // The shelf is full at 8, so the cook has nothing to do and should be back at its starting
    // place.
    EXPECT_EQ(Shelf().Count(), 8);
    EXPECT_THAT(Tray().Count(), testing::AllOf(testing::Ge(4), testing::Le(8)));
    EXPECT_THAT(Object("Cafe/Cook").Position(), IsNear(restSpot, 0.1f));
}

TEST_F(StaffTest, WhatNobodyWantsGoesInTheBinTrashIncluded) {
    Build({"Server", "Cleaner"});
    // There is no cashier and so no order for the cookies; the server has to throw them away for
    // its hands to be free.
    Give(HandsOf("Server"), "cookie", 2);
    Give(HandsOf("Cleaner"), "trash");
    EXPECT_TRUE(RunUntil([&] { return !CurrentScene().FindFirst<StackItem>(); }, 20));
}

TEST_F(StaffTest, ACleanerWhomThePlayerForestallsGoesOnWorking) {
    DirtySeat& plate = InCafe<DirtySeat>("Table/SeatA/Plate");
    plate.MakeDirty(plate.Position());
    Build({"Cleaner"});
    StandAt("Table/SeatA/Server");
    RunFor(10);
    // The player has picked up the trash that the cleaner was heading for.
    EXPECT_EQ(Hands().Count(), 1);

    // With the player out of the way, only the cleaner can clear the second mess.
    StepAway();
    plate.MakeDirty(plate.Position());
    EXPECT_TRUE(RunUntil([&] { return !plate.IsDirty; }));
}

TEST_F(StaffTest, APlayerWhomTheCleanerForestallsPutsTheMopDown) {
    Build({"Toilet", "Cleaner"});
    Toilet& toilet = InCafe<Toilet>("Toilet/Bowl");
    toilet.Leave();
    ASSERT_TRUE(RunUntil([&] { return toilet.Mop->IsActive(); }));
    // Gives the cleaner a head start, so that it finishes before the player does.
    RunFor(1);
    StandAt("Toilet/Zone");
    const Animator& body = *Player().AnimationController->Animator;
    EXPECT_TRUE(body.GetBool("IsCleaning"));
    // Too short for the player alone, who is still mopping after 2.8 s in the toilet test of the
    // stations. It must be the cleaner's work that ends the job and the player's mopping with it.
    RunFor(2.5);
    EXPECT_FALSE(toilet.IsDirty || body.GetBool("IsCleaning"));
}

TEST_F(StaffTest, TwoAtOneMachineUseAnIngredientEach) {
    Give(Tray(), "hot_coffee_ingredient", 2);
    Build({"Cook"});
    // The cook has taken one ingredient, which leaves one for the player at the same machine.
    ASSERT_TRUE(RunUntil([&] { return Tray().Count() == 1; }));
    RunFor(0.3);
    StandAt("Coffee/Machine/Zone");
    RunFor(20);
    // Two ingredients must give two coffees, wherever they ended up.
    EXPECT_EQ(Hands().Count() + Shelf().Count(), 2);
}

TEST_F(StaffTest, EveryCoinThatCustomersPaidIsOnAPileInTheBalanceOrSpent) {
    Build({"Toilet", "Window", "Cashier", "Server", "Cleaner", "Loader", "Cook"});
    Object("Managers/PayInZone").SetActive(true);
    const Toilet& toilet = InCafe<Toilet>("Toilet/Bowl");
    const int price = Store().GetFoodInfo(FOOD_01)->BasePrice;

    // Told from what the customers do, not from what the piles are given.
    int seatings = 0, toiletVisits = 0;
    std::array<bool, 2> wasTaken{};
    bool wasDirty = false;
    const auto watch = [&](double seconds) {
        for (double time = 0; time < seconds; time += kFrame) {
            Step();
            for (std::size_t i = 0; i < wasTaken.size(); ++i) {
                const bool isTaken = !Store().TableSeatList[i]->IsEmpty;
                // exchange returns the previous state, so a seat counts in the frame when it turns
                // from empty to taken and not while it stays taken. Toilet visits are counted
                // likewise, by the frame in which it becomes dirty.
                seatings += !std::exchange(wasTaken[i], isTaken) && isTaken;
            }
            toiletVisits += !std::exchange(wasDirty, toilet.IsDirty) && toilet.IsDirty;
        }
    };
    for (int round = 0; round < 6; ++round) {
        watch(30);
        for (const char* place : {"Cafe/Counter/Money", "Cafe/Table/Money", "Cafe/Window/Money", "Managers/PayInZone",
                                  "Managers/Respawn"}) {
            // Sets the player down directly on each pile, then on the pay-in zone, and last at the
            // respawn point, away from both.
            Player().SetPositionAndRotation(Object(place).Position(), Quat());
            watch(0.4);
        }
    }
    // Bills in flight are in neither a pile nor the balance, so they need time to land before the
    // count.
    watch(3);

    // A guest at a table is reviewed when served but pays after eating. With 10 reviews and 1
    // guest still eating, 9 meals have been paid.
    const auto eating = std::ranges::count_if(Store().TableSeatList, [](const auto& seat) { return seat->IsServed; });
    const auto paid = 5 * seatings + 10 * toiletVisits + price * (RoundToInt(Hub().Reviews()) - eating);
    // Money is in the balance, in the part-paid unlock, in finished unlocks at their full price,
    // or still on a pile.
    std::int64_t found = Hub().PlayerMoney() + Hub().PaidAmount();
    for (int i = 0; i < Hub().UnlockCount(); ++i) found += Hub().GetUnlockableItems()[i].price;
    for (const Ref<MoneyPile>& pile : CurrentScene().FindAll<MoneyPile>()) found += pile->Amount();
    // Without a minimum of trade and spending the sums could agree on an idle café.
    EXPECT_GE(Hub().Reviews(), 10);
    EXPECT_GT(Hub().UnlockCount(), 0);
    EXPECT_EQ(found, GameManager::kStartingMoney + paid);
}

}  // namespace

}  // namespace Testing
