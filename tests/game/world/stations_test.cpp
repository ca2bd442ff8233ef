/*
 * Checks the rules of the stations, from the carried stack and the coffee line to tables,
 * drive-through, truck, toilet and money piles. The player is put on a station's zone and time is
 * run, since the zones act over time on whoever stands in them. Results are read from stacks,
 * piles and the shared store and hub, so the order of the steps within a test matters.
 */
#include "game/world/stations/counter.h"
#include "game/world/stations/drive_thru.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"
#include "game/world/unlocks/unlock_listeners.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

using enum StackType;
using testing::ElementsAre;

class StationsTest : public CafeTest {
protected:
    StationsTest() { BuildBasics(); }

    static int Pile(std::string_view station) { return InCafe<MoneyPile>(fmt::format("{}/Money", station)).Amount(); }
    static int PriceOf(StackType food) { return Store().GetFoodInfo(food)->BasePrice; }
    static BaseStack& Tray() { return InCafe<BaseStack>("Coffee/Tray/Stack"); }
    static BaseStack& Shelf() { return InCafe<BaseStack>("Coffee/Shelf/Stack"); }
};

TEST_F(StationsTest, TrashLiesAtTheBottomAndTheFirstItemNamesTheStack) {
    for (const char* item : {"hot_coffee", "cookie", "trash", "hot_coffee"}) Give(Hands(), item);
    // Listed from the bottom up: trash goes under what is already held, while food keeps the order
    // in which it came.
    EXPECT_THAT(KindsIn(Hands()), ElementsAre(TRASH, FOOD_01, FOOD_04, FOOD_01));
    EXPECT_TRUE(Hands().CanAdd(FOOD_02));
    // Asking for a kind that is not held returns nothing and leaves the stack alone.
    EXPECT_FALSE(Hands().PopItem(FOOD_02));
    Hands().PopItem(FOOD_04);
    StandAt("Sign");
    RunFor(1);
    // After the cookie is taken from the middle, the top coffee has to sink until it rests on just
    // two items, the trash and the other coffee.
    const float below = Hands().Items()[0]->Height + Hands().Items()[1]->Height;
    EXPECT_THAT(Hands().PeekItem()->Position(), IsNear(Hands().Position() + kUp * below));

    StandAt("Bin/Zone");
    // The bin takes the trash first, then the coffees; with the last one gone, the stack has no
    // type again.
    ASSERT_TRUE(RunUntil([&] { return Hands().Count() == 2; }));
    EXPECT_THAT(KindsIn(Hands()), ElementsAre(FOOD_01, FOOD_01));
    RunFor(1);
    EXPECT_EQ(Hands().Type(), NONE);

    Give(Hands(), "trash");
    // Stocked so that the shelf has something to give, and the trash in hand is what prevents the
    // pick-up.
    Give(Shelf(), "hot_coffee");
    for (const char* zone : {"Coffee/Supply/Zone", "Coffee/Shelf/Out/Zone"}) {
        StandAt(zone);
        RunFor(1);
        EXPECT_THAT(KindsIn(Hands()), ElementsAre(TRASH)) << zone;
    }
}

TEST_F(StationsTest, TheLineTurnsBeansIntoCoffeeWithinItsLimits) {
    StandAt("Coffee/Supply/Zone");
    RunFor(3);
    // The supply stops at three in the player's hands.
    EXPECT_THAT(KindsIn(Hands()), ElementsAre(INGREDIENT_01, INGREDIENT_01, INGREDIENT_01));
    Give(Tray(), "hot_coffee_ingredient", 6);
    StandAt("Coffee/Tray/Zone");
    RunFor(3);
    // The tray holds 8: with 6 on it, two of the three carried go down and one stays in hand.
    EXPECT_EQ(Tray().Count(), 8);

    StandAt("Coffee/Machine/Zone");
    RunFor(5);
    EXPECT_EQ(Tray().Count(), 8) << "The player's hands are not free";
    // Drops that last ingredient, as the machine does not start for a player who is carrying
    // something.
    Hands().PopItem();
    RunFor(10);
    EXPECT_THAT(KindsIn(Hands()), ElementsAre(FOOD_01));
    StandAt("Coffee/Shelf/In/Zone");
    RunFor(1);
    EXPECT_EQ(std::pair(Tray().Count(), Shelf().Count()), std::pair(7, 1));
}

TEST_F(StationsTest, ACookThatIsWalkedAwayFromGoesOnWithoutASecondIngredient) {
    const float cookingTime = Store().GetFoodInfo(FOOD_01)->BaseCookingTime;
    Give(Tray(), "hot_coffee_ingredient", 2);
    StandAt("Coffee/Machine/Zone");
    // Leaves half a second of cooking to do when the player walks off.
    RunFor(cookingTime - 0.5);
    CurrentInput().PressKey(Key::Up);
    RunFor(1);
    CurrentInput().ReleaseKey(Key::Up);
    EXPECT_FALSE(Player().AnimationController->Animator->GetBool("IsActing"));

    StandAt("Coffee/Machine/Zone");
    // The wait of 0.6 s is enough for the remaining half second but not for cooking from the
    // start, and the one ingredient left shows that no second was taken.
    EXPECT_TRUE(RunUntil([&] { return Hands().Count() == 1; }, 0.6));
    EXPECT_EQ(Tray().Count(), 1);
}

TEST_F(StationsTest, ACustomerIsSeatedFedAndPaysAndTheSeatWaitsToBeCleared) {
    Hub().AdjustMoney(5000);
    InCafe<TableLevelUpHandler>("Table").OnSetTable(2);
    Counter& counter = InCafe<Counter>("Counter");
    TableSeat &near = InCafe<TableSeat>("Table/SeatA"), &other = InCafe<TableSeat>("Table/SeatB");
    // Moves the other seat to a different area, so that guests of this counter have a single seat
    // to go to.
    other.TaskArea = TaskArea::AREA_2;
    StandAt("Counter/Zone");
    ASSERT_TRUE(RunUntil([&] { return near.HasOrder; }, 20));
    RunFor(5);
    EXPECT_TRUE(other.IsEmpty);
    EXPECT_EQ(Pile("Counter"), 5);
    EXPECT_EQ(counter.Queue.Count(), 6);
    EXPECT_TRUE(counter.Queue.First()->IsShowingEmojiBubble());
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/Orders/Food1/Count").GetText(), "1");

    Give(Hands(), "hot_coffee", 2);
    StandAt("Table/SeatA/Server");
    // Allows for one hand-over; the second coffee stays with the player and turns up again in the
    // last check on the hands.
    ASSERT_TRUE(RunUntil([&] { return near.IsServed; }, 0.4));
    StepAway();
    // The review comes on serving, while the money follows when the meal is over.
    EXPECT_EQ(Hub().Reviews(), 1);
    EXPECT_FALSE(Object("Managers/MainView/Orders").IsActive());
    Hub().UpgradeFood(FOOD_01, 2);
    RunFor(10.1);
    EXPECT_EQ(Pile("Table"), PriceOf(FOOD_01) + 4 + 5);
    // The dirty seat blocks new orders until the player takes the trash from it.
    EXPECT_FALSE(counter.CanOrder());

    StandAt("Table/SeatA/Server");
    RunFor(0.5);
    EXPECT_THAT(KindsIn(Hands()), ElementsAre(TRASH, FOOD_01));
    EXPECT_TRUE(counter.CanOrder());
}

TEST_F(StationsTest, OrdersGoToTheLeastWantedOfTheFirstFiveFoods) {
    const auto choices = [&](int openedFoods) {
        Store().OpenedFoodCount = openedFoods;
        std::set<StackType> chosen;
        // A hundred draws make it all but certain that each possible food turns up; the set keeps
        // them in enum order for the comparisons.
        for (int i = 0; i < 100; ++i) chosen.insert(Store().ChooseOrder());
        return chosen;
    };
    // One open order makes FOOD_01 more wanted than the rest, so it is chosen just when no other
    // food is open.
    Store().AddOrderData(FOOD_01);
    EXPECT_THAT(choices(0), ElementsAre(FOOD_01));
    EXPECT_THAT(choices(3), ElementsAre(FOOD_02, FOOD_03));
    // Six foods are open, but the sixth is not offered.
    EXPECT_THAT(choices(6), ElementsAre(FOOD_02, FOOD_03, FOOD_04, FOOD_05));
}

TEST_F(StationsTest, ACarOrdersOnlyAtTheWindowAndPaysAsItIsServed) {
    Build({"Window"});
    DriveThru& window = InCafe<DriveThru>("Window");
    ASSERT_TRUE(RunUntil([&] { return window.HasOrder; }));
    const Ref<CarController> car = window.Queue.First();
    EXPECT_THAT(car->Position(), IsNear(window.Queue.queuePoints->GetPoint(0).Position(), 0.1f));

    Give(Hands(), "hot_coffee");
    StandAt("Window/Zone");
    RunFor(0.5);
    // A car pays at the moment of serving, unlike a guest at a table, who eats first.
    EXPECT_EQ(Pile("Window"), PriceOf(FOOD_01));
    EXPECT_FALSE(window.HasOrder);
    // The next car moves up and orders, and the served one is switched off after leaving.
    EXPECT_TRUE(RunUntil([&] { return window.HasOrder && !car->Object().IsActive(); }));
}

TEST_F(StationsTest, TheTruckSellsByItselfAndItsCustomersDirtyTheToilet) {
    Build({"Truck", "Toilet"});
    Toilet& toilet = InCafe<Toilet>("Toilet/Bowl");
    Give(Hands(), "smoothie", 6);
    Give(Hands(), "cookie", 7);
    StandAt("Truck/Cookies/Zone");
    RunFor(15);
    EXPECT_EQ(Pile("Truck"), 0);
    // The truck takes 6 of the 7 cookies, which leaves one cookie and six smoothies. With a single
    // kind in stock it sells nothing.
    EXPECT_EQ(Hands().Count(), 7);
    StandAt("Truck/Smoothies/Zone");
    ASSERT_TRUE(RunUntil([&] { return toilet.IsDirty; }, 60));
    // Six sales, each of one cookie and one smoothie.
    EXPECT_EQ(Pile("Truck"), 6 * (PriceOf(FOOD_04) + PriceOf(FOOD_06)));
    EXPECT_EQ(Pile("Toilet"), 10);
    // A dirty toilet is not handed out to customers until it is mopped, which takes between 2.8
    // and 3.1 s.
    EXPECT_FALSE(Store().GetToilet());

    StandAt("Toilet/Zone");
    RunFor(2.8);
    EXPECT_TRUE(toilet.Mop->IsActive());
    RunFor(0.3);
    EXPECT_TRUE(Store().GetToilet());
}

TEST_F(StationsTest, APileCountsWhatItCannotShowStopsAtItsCapAndGivesAllOfItUp) {
    MoneyPile& pile = InCafe<MoneyPile>("Counter/Money");
    // The sum goes past 999 with the 19, and the last 1 must not lift it over the cap.
    for (const int amount : {990, -5, 19, 1}) pile.AddMoney(amount);
    EXPECT_EQ(pile.Amount(), 999);
    EXPECT_EQ(pile.Stack->Count(), pile.MaxPile);
    EXPECT_TRUE(CurrentScene().FindFirst<HUDMax>());

    RunFor(1);
    StandAt("Counter/Money");
    // What the pile could not show as bills is paid at once; the shown ones follow as they land,
    // one coin for each.
    EXPECT_EQ(Hub().PlayerMoney(), 150 + 999 - pile.MaxPile);
    EXPECT_FALSE(CurrentScene().FindFirst<HUDMax>());
    RunFor(0.3);
    pile.AddMoney(7);  // While the first bills are still in the air.
    RunFor(3);
    // The 7 that came in during the flight are collected too, so the balance ends at 1156 and no
    // bill is left over.
    EXPECT_EQ(Hub().PlayerMoney(), 150 + 999 + 7);
    EXPECT_FALSE(CurrentScene().FindFirst<StackItem>());
}

}  // namespace

}  // namespace Testing
