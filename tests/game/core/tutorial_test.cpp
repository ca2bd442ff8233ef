#include "game/core/managers/pool_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/shelves.h"
#include "game/world/stations/table_seat.h"
#include "game/world/store_manager.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_router.h"
#include "tests/game/map_screens_test.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

/// A new player on the first map who does only what the guidance shows: walks where the arrow at their feet points,
/// by the joystick, and stands there.
class TutorialTest : public MapScreensTest {
protected:
    static constexpr float kArrived = 0.15f;  ///< Metres from the arrow's target at which the player stops.

    /// Walks a frame's way towards `target` by the joystick, or lets go once there. False while no touch reaches it.
    bool WalkTowards(const Vec3& target) {
        const Vec3 from = Hub().Player->Position();
        const std::vector<Vec3> corners = NavMeshSurface::Current()->Mesh().FindPath(from, target).Corners;
        const auto next =
            std::ranges::find_if(corners, [&](const Vec3& c) { return glm::length(Flat(c - from)) > kArrived; });
        if (next == corners.end()) {
            Lift();
            return true;
        }
        return Steer(Flat(*next - from));
    }

    bool Steer(const Vec3& direction) {
        auto& joystick = Get<UI::Joystick>("Managers/Joystick");
        // Where a thumb goes, low on the screen and clear of the player.
        const Rect rect = joystick.GetRect().WorldRect();
        const Vec2 middle = rect.Min + rect.Size() * Vec2(0.5f, 0.25f);
        if (!isDown) {
            if (!joystick.IsUsable() || UI::PointerRouter::Current().PressTargetAt(middle) != Ref(joystick.Object()))
                return false;
            CurrentInput().BeginTouch(middle);
            isDown = true;
        }
        UI::RectTransform& area = joystick.GetRect();
        const float push = 0.9f * joystick.Reach * area.WorldRect().Size().x / area.Size().x;
        const Vec3 onScreen = AngleAxis(-CharacterMovementController::kViewHeading, kUp) * direction;
        finger = middle + Normalized(Vec2(onScreen.x, onScreen.z)) * push;
        CurrentInput().MoveTouch(finger);
        return true;
    }

    void Lift() {
        if (std::exchange(isDown, false)) CurrentInput().EndTouch(finger);
    }

    static std::string Guidance() { return Get<UI::Text>("Managers/MainView/Guidance").GetText(); }

    /// What the arrow points at, once the guide has looked again at what the player carries.
    std::string PointedAt() {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        tutorial->NeedRefreshTutorialDeferred = true;
        RunFor(1.1);
        const Ref<Transform> target = tutorial->CurrentTutorialArrowTarget;
        return target ? target->Object().Path() : std::string("nothing");
    }

    /// Puts one more of `item` on `stack`.
    static void Add(BaseStack& stack, std::string_view item) {
        stack.PushItem(PoolManager::Instance()->Spawn(Template<StackItem>::Load(item), stack.Position()), false);
    }

    bool isDown = false;
    Vec2 finger;
};

/// The same new player on either shipped map, from its first opening: each map teaches its own first serve.
class FirstServeTest : public TutorialTest, public testing::WithParamInterface<const char*> {
protected:
    FirstServeTest() {
        if (std::string_view(GetParam()) == "Map_01") return;
        if (!CurrentScene().Open(GetParam())) throw Error("The map cannot be built");
        Step(2);
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, FirstServeTest, testing::Values("Map_01", "Map_02"));

TEST_P(FirstServeTest, FollowingTheArrowServesTheFirstCustomerBuysTheNextUnlockAndEndsTheSteps) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    std::int64_t money = Hub().PlayerMoney();
    int unlocksWhenPaid = -1;
    bool isCollecting = false;
    double paidAt = 0;  // seconds
    std::pair<std::string, Ref<Transform>> shown;
    int step = 0, drawIn = -1;
    std::vector<std::string> steps;
    constexpr int kMostFrames = 6 * 60 * 60;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const bool hasBoughtAfterPay = unlocksWhenPaid >= 0 && Hub().UnlockCount() > unlocksWhenPaid;
        if (hasBoughtAfterPay && tutorial->GetCurrentActiveTutorialKey().empty()) break;
        const Ref<Transform> target = tutorial->CurrentTutorialArrowTarget;
        if (std::pair(Guidance(), target) != shown) {
            shown = {Guidance(), target};
            steps.push_back(fmt::format("{:.1f}s \"{}\" -> {}", frame * kFrame, shown.first,
                                        target ? target->Object().Path() : "nothing"));
            if (target) drawIn = 10;
        }
        if (drawIn >= 0 && drawIn-- == 0)
            Draw(fmt::format("{}tutorial_{:02}", GetParam() == std::string_view("Map_01") ? "" : "seaside_", ++step));
        if (!target) {
            Lift();
        } else if (!WalkTowards(target->Position())) {
            CloseAll();  // whatever popup opened on the way, as a player does to get back to the café
        }
        Step();
        // The first customer's pay lies on their table, and the guidance says when to pick it up.
        isCollecting |= shown.first == "Collect your money";
        if (Hub().PlayerMoney() > money && unlocksWhenPaid < 0 && isCollecting) {
            unlocksWhenPaid = Hub().UnlockCount();
            paidAt = frame * kFrame;
        }
        money = Hub().PlayerMoney();
    }
    std::string trail;
    for (const std::string& line : steps) trail += line + "\n";
    EXPECT_GE(unlocksWhenPaid, 0) << "The first customer's pay never reached the player:\n" << trail;
    EXPECT_LE(paidAt, 120) << "The first meal should be paid within two minutes:\n" << trail;
    EXPECT_GT(Hub().UnlockCount(), unlocksWhenPaid) << "Nothing was bought after the first pay:\n" << trail;
    EXPECT_EQ(tutorial->GetCurrentActiveTutorialKey(), "") << "A step was left undone:\n" << trail;
}

TEST_F(TutorialTest, AStepLeftUndoneByBuyingTheNextItemIsStillDueAndDoneInItsOrder) {
    // Stopping on the shelf's marking on the way buys it before the machine's step is done.
    UnlockFirst(6);
    RunFor(1.5);
    EXPECT_EQ(TutorialManager::Instance()->GetCurrentActiveTutorialKey(), "seat_customer");
}

TEST_F(TutorialTest, AStepWhoseDeedWasDoneBeforeItCameUpCompletesAtOnce) {
    // A player who runs ahead of the guidance: who waits by the table while the first guest eats and picks up the pay
    // before the bin is bought, and who clears the table as soon as a bin stands; and else follows the arrow. The steps
    // for the money and for the table then come up with their deeds done.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    BaseStack& hands = *Get<InteractorController>("Managers/Player").Stack;
    const auto zoneOf = [](const Component& station) -> Ref<Transform> {
        return station.GetComponent<InteractableController>()->InteractArea->GetTransform();
    };
    const auto aheadOfTheGuidance = [&]() -> Ref<Transform> {
        const auto standing = [](const auto& stations) {
            std::remove_cvref_t<decltype(stations)> found;
            for (const auto& station : stations)
                if (station->Object().IsActiveInHierarchy()) found.push_back(station);
            return found;
        };
        const auto bins = standing(All<Dishwasher>());
        if (hands.HasItem(StackType::TRASH) && !bins.empty()) return zoneOf(*bins.front());
        for (const Ref<MoneyPile>& pile : standing(All<MoneyPile>())) {
            if (pile->Amount() > 0 && hands.Count() == 0) return pile->GetTransform();
        }
        for (const Ref<TableSeat>& seat : StoreManager::Instance()->TableSeatList) {
            if (seat->IsServed && bins.empty()) return Object("Cafe/Hall/Table1/Money").GetTransform();
            if (seat->DirtySeat->IsDirty && !bins.empty() && hands.Count() == 0) return zoneOf(*seat->DirtySeat);
        }
        return {};
    };
    std::vector<std::string> steps;
    std::string shown;
    OrderedMap<std::string, double> cameUp, completed;  // seconds, by step
    // A step comes up with its item, and may be completed within that frame.
    const auto note = [&](int frame) {
        for (int item = 0; item < Hub().UnlockCount(); ++item) {
            const std::string& key = Hub().GetUnlockableItems()[item].tutorialKey;
            if (key.empty()) continue;
            if (!cameUp.Find(key)) cameUp[key] = frame * kFrame;
            if (!completed.Find(key) && tutorial->IsTutorialCompleted(key)) completed[key] = frame * kFrame;
        }
    };
    constexpr int kMostFrames = 6 * 60 * 60;
    int frame = 0;
    for (; frame < kMostFrames && (Hub().UnlockCount() < 8 || !tutorial->GetCurrentActiveTutorialKey().empty());
         ++frame) {
        if (Guidance() != shown) steps.push_back(fmt::format("{:.1f}s \"{}\"", frame * kFrame, shown = Guidance()));
        note(frame);
        const Ref<Transform> ahead = aheadOfTheGuidance();
        const Ref<Transform> target = ahead ? ahead : tutorial->CurrentTutorialArrowTarget;
        if (!target) {
            Lift();
        } else if (!WalkTowards(target->Position())) {
            CloseAll();
        }
        Step();
    }
    note(frame);
    std::string trail;
    for (const std::string& line : steps) trail += line + "\n";
    for (const char* early : {"collect_money", "clear_table"}) {
        ASSERT_TRUE(cameUp.Find(early)) << early << " never came up, " << Hub().UnlockCount() << " unlocks:\n" << trail;
        ASSERT_TRUE(completed.Find(early)) << early << " never completed, " << Hub().UnlockCount() << " unlocks:\n"
                                           << trail;
        EXPECT_LT(completed[early] - cameUp[early], 1.5) << early << " waited for its deed again:\n" << trail;
    }
    EXPECT_EQ(tutorial->GetCurrentActiveTutorialKey(), "") << "A step was left undone:\n" << trail;
}

TEST_F(TutorialTest, TheMachinesStepLeadsToTheBeansAndTheTrayOnTheWayAndIsDoneOnlyAtTheMachine) {
    for (const char* done : {"seat_customer", "fetch_beans", "load_tray"})
        Prefs().SetInt(fmt::format("Tutorial_Map_01_{}", done), 1);
    UnlockFirst(5);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const auto pointedAt = [&] {
        const Ref<Transform> target = tutorial->CurrentTutorialArrowTarget;
        return target ? target->Object().Path() : std::string("nothing");
    };
    RunFor(1.5);
    ASSERT_EQ(tutorial->GetCurrentActiveTutorialKey(), "brew_coffee");
    EXPECT_EQ(pointedAt(), "/Cafe/Hall/HotCoffee/Supply/Zone") << "An empty tray brews nothing";

    // On the way: the beans are fetched and put on the tray, and the step is still to do.
    const auto walkUntilPointed = [&](const char* place, const std::string& next) {
        return RunUntil([&] { return WalkTowards(Object(place).GetTransform().Position()) && pointedAt() == next; },
                        30);
    };
    ASSERT_TRUE(walkUntilPointed("Cafe/Hall/HotCoffee/Supply/Zone", "/Cafe/Hall/HotCoffee/Tray/Zone"));
    EXPECT_EQ(tutorial->GetCurrentActiveTutorialKey(), "brew_coffee");
    ASSERT_TRUE(walkUntilPointed("Cafe/Hall/HotCoffee/Tray/Zone", "/Cafe/Hall/HotCoffee/Machine/Zone/Border"));
    EXPECT_EQ(tutorial->GetCurrentActiveTutorialKey(), "brew_coffee");
    // And at the machine it is done.
    ASSERT_TRUE(RunUntil(
        [&] {
            WalkTowards(Object("Cafe/Hall/HotCoffee/Machine/Zone").GetTransform().Position());
            return tutorial->GetCurrentActiveTutorialKey().empty();
        },
        30));
}

TEST_F(TutorialTest, TheServingStepLeadsEmptyHandsToTheCoffeeThatTheShelfTook) {
    for (const char* done : {"seat_customer", "fetch_beans", "load_tray", "brew_coffee"})
        Prefs().SetInt(fmt::format("Tutorial_Map_01_{}", done), 1);
    UnlockFirst(6);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_EQ(tutorial->GetCurrentActiveTutorialKey(), "serve_customer");
    Add(*Get<ContainerExit>("Cafe/Hall/HotCoffee/Shelf/Out").Stack, "templates/items/hot_coffee");
    EXPECT_EQ(PointedAt(), "/Cafe/Hall/HotCoffee/Shelf/Out/Zone");
    Add(*Hub().PlayerStack, "templates/items/hot_coffee");
    EXPECT_EQ(PointedAt(), "/Cafe/Hall/Table1/Zone");
}

TEST_F(TutorialTest, BeansThatAFullTrayLeavesInHandAreLedToABin) {
    // Hands that hold beans cannot work the machine, and a full tray takes no more of them.
    for (const char* done : {"seat_customer", "fetch_beans", "load_tray"})
        Prefs().SetInt(fmt::format("Tutorial_Map_01_{}", done), 1);
    UnlockFirst(7);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    auto& tray = Get<IngredientContainer>("Cafe/Hall/HotCoffee/Tray");
    while (tray.CanStore()) Add(*tray.Stack, "templates/items/hot_coffee_ingredient");
    Add(*Hub().PlayerStack, "templates/items/hot_coffee_ingredient");
    ASSERT_EQ(tutorial->GetCurrentActiveTutorialKey(), "brew_coffee");
    EXPECT_EQ(PointedAt(), "/Cafe/Hall/Bin/Zone/Border") << "during the machine's step";
    // And with every step done, by what is carried.
    Prefs().SetInt("Tutorial_Map_01_brew_coffee", 1);
    Prefs().SetInt("Tutorial_Map_01_serve_customer", 1);
    Prefs().SetInt("Tutorial_Map_01_collect_money", 1);
    Hub().AdjustMoney(-static_cast<int>(Hub().PlayerMoney()));
    EXPECT_EQ(PointedAt(), "/Cafe/Hall/Bin/Zone/Border") << "by what is carried";
}

TEST_P(FirstServeTest, WithNothingToBuyTheArrowLeadsToWhatEarnsAndUnorderedFoodToAWaitingGuest) {
    // The steps are done and nothing can be bought: what the player carries decides where the arrow leads.
    for (const UnlockableItem& item : Hub().GetUnlockableItems())
        if (!item.tutorialKey.empty()) Prefs().SetInt(fmt::format("Tutorial_{}_{}", GetParam(), item.tutorialKey), 1);
    UnlockFirst(8, GetParam());
    Hub().AdjustMoney(-static_cast<int>(Hub().PlayerMoney()));
    const std::string cafe = GetParam() == std::string_view("Map_01") ? "/Cafe/Hall" : "/Cafe";
    // With empty hands and no money lying about, to the beans, which the first coffee is made of.
    EXPECT_EQ(PointedAt(), cafe + "/HotCoffee/Supply/Zone/Border");

    // With a coffee that nobody has ordered, to the counter once a guest waits there for a seat.
    ASSERT_TRUE(RunUntil([&] { return Get<Counter>(cafe.substr(1) + "/Counter").CanOrder(); }, 60));
    Add(*Hub().PlayerStack, "templates/items/hot_coffee");
    EXPECT_EQ(PointedAt(), cafe + "/Counter/Zone/Border");
}

}  // namespace
}  // namespace Testing
