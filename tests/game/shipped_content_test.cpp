#include <set>

#include "game/world/actors/tasker_controller.h"
#include "game/world/helpers/waypoints.h"
#include "game/world/interaction/interact_area.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/drive_thru.h"
#include "game/world/stations/food_truck.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/table_seat.h"
#include "game/world/store_manager.h"
#include "game/world/tasks/task_manager.h"
#include "game/world/unlocks/unlock_listeners.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

/// The references that a map may leave empty, by component and field. Every other one must be set.
const std::set<std::string> kOptionalReferences{
    "AudioSource.Clip",
    "CookingMachine.Animator",
    "CutoutMaskUI.OverrideSprite",
    "CutoutMaskUI.Sprite",
    "Door.audioSource",
    "GameManager.nextUnlockableTarget",
    "CarController.NavMeshController",
    "CustomerController.NavMeshController",
    "Image.OverrideSprite",
    "Image.Sprite",
    "ParticleRenderer.Sprite",
    "ParticleSystem.CustomSpace",
    "PlayerController.CharacterMovementController",
    "PlayerController.InteractorController",
    "PoolManager.poolContainer",
    "RawImage.Texture",  // The showcase and the story give theirs as they open.
    "Slider.Handle",
    "Text.Font",      // A label without a face of its own is set in the shared fonts.
    "Text.Material",  // And without a material, as its style says.
    "UIViewMain.restaurantButton",
    "Unlockable.ObjectToActivateOnDestoy",
    "Unlockable.ObjectToActivateOnTargeted",
    "Unlockable.playerTeleportPosition",
    "VideoPlayer.Clip",
    "VirtualCamera.Follow",
    // Art that the world map may have, and nothing fills.
    "ListItemMap.levelText",
    "ListItemMap.priceSlider",
    "ListItemMap.priceTag",
    "ListItemMap.priceText",
    "ListItemMap.unlockLevelText",
    "UIPopupWorldMap.countryNameText",
    "UIPopupWorldMap.levelUpAmountText",
    "UIPopupWorldMap.maxStorageText",
    "UIPopupWorldMap.nationalFlagImage",
    "UIPopupWorldMap.passiveIncomePopup",
    "UIPopupWorldMap.perIncomeText",
};

using ShippedContentTest = EngineTest;

TEST_F(ShippedContentTest, EveryTemplateLoadsAndThePooledOnesHaveNamesOfTheirOwn) {
    std::set<std::string> pooledNames;
    for (const std::string& path : App->Resources().List("templates", ".json")) {
        const auto loaded = Template<>::Load(path);
        const bool isPooled = loaded && (loaded->GetComponent<StackItem>() || loaded->GetComponent<Visitor>());
        EXPECT_TRUE(!isPooled || pooledNames.insert(loaded.Name()).second) << path;
    }
    EXPECT_FALSE(pooledNames.empty());
}

TEST_F(ShippedContentTest, EverySceneIsListedAndOpens) {
    std::vector<std::string> listed;
    for (const std::string& name : Scene::List()) {
        EXPECT_TRUE(CurrentScene().Open(name));
        Step(2);
        listed.push_back("scenes/" + name);
    }
    EXPECT_THAT(App->Resources().List("scenes", ".json"), testing::UnorderedElementsAreArray(listed));
}

/// Each shipped map, fully unlocked.
using MapTest = UnlockedMapTest;
INSTANTIATE_TEST_SUITE_P(Shipped, MapTest, testing::Values("Map_01", "Map_02"));

TEST_P(MapTest, EveryReferenceIsSet) {
    RunFor(60);  // So that customers, cars and items have come out of their templates.
    std::set<std::string> unset;
    for (const Ref<Component>& component : All<Component>()) {
        for (const std::string_view field : Fields(*component).UnsetReferences()) {
            unset.insert(fmt::format("{}.{}", component->GetType().Name, field));
        }
    }
    std::erase_if(unset, [](const std::string& field) { return kOptionalReferences.contains(field); });
    EXPECT_THAT(unset, testing::IsEmpty());
}

TEST_P(MapTest, StationsHaveWhatTheRulesCountOn) {
    for (const Ref<Counter>& counter : All<Counter>()) {
        EXPECT_GE(counter->Queue.queuePoints->GetPointCount(), 6);
        EXPECT_TRUE(std::ranges::count(All<TableSeat>(), counter->TaskArea, &TableSeat::TaskArea))
            << counter->Object().Path();
    }
    std::set<std::string> tableNames;
    for (const Ref<TableLevelUpHandler>& table : All<TableLevelUpHandler>()) {
        EXPECT_TRUE(tableNames.insert(table->Name()).second) << table->Name();
    }
    EXPECT_TRUE(TaskManager::Instance()->FindBin({}));
    EXPECT_GE(FieldOf<std::vector<Ref<Transform>>>(*GameManager::Instance(), "itemSpawnPoint").size(), 7);
    for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList) {
        EXPECT_EQ(std::ranges::count_if(food.Icon, [](const auto& icon) { return icon != nullptr; }), 3)
            << food.FoodName;
    }
}

TEST_P(MapTest, TheSequenceUnlocksEverythingOnceAndTheMachinesInTheOrderOfTheFoods) {
    std::vector<StackType> foods;
    for (const UnlockableItem& item : Sequence()) {
        if (const auto machine = item.unlockable->GetComponent<CookingMachine>())
            foods.push_back(machine->FoodTemplate->Type);
    }
    EXPECT_THAT(foods, testing::ElementsAreArray(kFoods));
    for (const Ref<Unlockable>& unlockable : All<Unlockable>())
        EXPECT_EQ(unlockable->Level(), 1) << unlockable->Object().Path();
    EXPECT_GE(GameManager::Instance()->PassLevel(), 12);
}

TEST_P(MapTest, EveryFoodWhoseLineIsSoldIsOrderedThereOnceItsMachineStands) {
    const std::vector<UnlockableItem>& sequence = Sequence();
    // The place in the sequence of the unlock that brings a station in; -1 for one that stands from the start.
    const auto boughtAt = [&](const Component& station) {
        const std::string path = station.Object().Path();
        for (int i = 0; i < std::ssize(sequence); ++i) {
            const std::string unlock = sequence[i].unlockable->Object().Path();
            if (path == unlock || path.starts_with(unlock + "/")) return i;
        }
        return -1;
    };
    // The foods that something on the map orders.
    std::set<StackType> ordered;
    const auto ordersTheMenu = [&] { ordered.insert(kFoods.begin(), kFoods.begin() + StoreManager::kMostFoodsOnMenu); };
    for (const Ref<TableSeat>& seat : All<TableSeat>()) {
        if (seat->IsFixedOrder) {
            ordered.insert(seat->FixedOrderStackType);
        } else {
            ordersTheMenu();
        }
    }
    if (!All<DriveThru>().empty()) ordersTheMenu();
    for (const Ref<FoodTruckStorage>& shelf : All<FoodTruckStorage>()) {
        const Ref<FoodTruck> truck = shelf->GetComponentInParent<FoodTruck>();
        if (truck && (shelf->Stack == truck->CookieStack || shelf->Stack == truck->JuiceStack))
            ordered.insert(shelf->Type);
    }

    for (const UnlockableItem& item : sequence) {
        const Ref<CookingMachine> machine = item.unlockable->GetComponent<CookingMachine>();
        if (!machine) continue;
        EXPECT_TRUE(ordered.contains(machine->FoodTemplate->Type))
            << machine->Object().Path() << " makes what nobody orders";
    }
    // A seat that always orders one food must not come before that food is made: its customers would wait for ever.
    for (const Ref<TableSeat>& seat : All<TableSeat>()) {
        if (!seat->IsFixedOrder) continue;
        const auto machine = std::ranges::find_if(sequence, [&](const UnlockableItem& item) {
            const Ref<CookingMachine> found = item.unlockable->GetComponent<CookingMachine>();
            return found && found->FoodTemplate->Type == seat->FixedOrderStackType;
        });
        ASSERT_NE(machine, sequence.end()) << seat->Object().Path() << " orders what the map never makes";
        EXPECT_GT(boughtAt(*seat), machine - sequence.begin()) << seat->Object().Path();
    }
    // And its guests do order that food, and only that, while the staff run the café.
    std::set<StackType> fixedFoods, fixedOrders;
    for (const Ref<TableSeat>& seat : All<TableSeat>()) {
        if (seat->IsFixedOrder) fixedFoods.insert(seat->FixedOrderStackType);
    }
    for (int second = 0; second < 600 && fixedOrders != fixedFoods; ++second) {
        RunFor(1);
        for (const Ref<TableSeat>& seat : All<TableSeat>()) {
            if (!seat->IsFixedOrder || !seat->HasOrder) continue;
            EXPECT_EQ(seat->OrderType, seat->FixedOrderStackType) << seat->Object().Path();
            fixedOrders.insert(seat->OrderType);
        }
    }
    EXPECT_EQ(fixedOrders, fixedFoods);
}

TEST_P(MapTest, EveryButtonIsATouchTargetOfAtLeast44PixelsOnTheSmallestPhone) {
    ASSERT_EQ(CurrentDevice().ScreenSize, Int2(540, 960));
    RunFor(1);  // The level that the unlocks gave has popped up to its full size.
    std::vector<Ref<UI::Control>> controls;
    for (const Ref<UI::Button>& button : All<UI::Button>()) controls.emplace_back(button);
    for (const Ref<UI::Toggle>& toggle : All<UI::Toggle>()) controls.emplace_back(toggle);
    for (const Ref<UI::Control>& control : controls) {
        // In pixels, whether or not its screen is open now.
        const Vec2 size = control->GetRect().Size() * Vec2(control->Object().GetTransform().WorldScale());
        EXPECT_GE(std::min(size.x, size.y), 44) << control->Object().Path() << " is " << size.x << " × " << size.y;
    }
}

TEST_P(MapTest, EveryZoneSeatAndTaskPointCanBeWalkedTo) {
    const auto endOfWalkTo = [](const Vec3& goal) {
        const Vec3 start = GameManager::Instance()->PlayerRespawnTransform()->Position();
        return NavMeshSurface::Current()->Mesh().FindPath(start, goal).Corners.back();
    };
    const auto expectReachable = [&](const Transform& point) {
        EXPECT_THAT(Flat(endOfWalkTo(point.Position())), IsNear(Flat(point.Position()), 0.2f)) << point.Object().Path();
    };
    for (const Ref<InteractArea>& zone : All<InteractArea>()) {
        const bool isPayIn = zone->Name() == "PayInZone";
        EXPECT_TRUE(isPayIn || zone->GetComponent<Collider>()->WorldBounds().Contains(endOfWalkTo(zone->Position())))
            << zone->Object().Path();
    }
    for (const Ref<TaskableController>& station : All<TaskableController>()) expectReachable(*station->TaskPoint);
    for (const Ref<TableSeat>& seat : All<TableSeat>()) expectReachable(seat->GetTransform());
    for (const Ref<Transform>& point : FieldOf<std::vector<Ref<Transform>>>(*GameManager::Instance(), "itemSpawnPoint"))
        expectReachable(*point);
    for (const UnlockableItem& item : Sequence()) {
        const Vec3 point = item.unlockable->GetBuyingPoint();
        EXPECT_THAT(Flat(endOfWalkTo(point)), IsNear(Flat(point), 0.7f)) << item.unlockable->Object().Path();
    }
}

/// A shipped map with nothing bought, so that everything stands as placed. On these maps the pick-ups and the staff are
/// placed clear of the unlocks still to come.
class MarkingTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    MarkingTest() {
        GameManager::SaveSceneData({.UnlockCount = 0}, GetParam());
        CurrentScene().Open(GetParam());
        Step(2);
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, MarkingTest, testing::Values("Map_01", "Map_02"));

TEST_P(MarkingTest, NoPickUpOrRestingEmployeeHidesTheMarkingOfAnUnlockStillToCome) {
    // Half the width of a marking and of its words; half the width of a pick-up's glow and of a person, and the floor
    // that a person hides behind them as the camera looks down.
    constexpr float kMarking = 0.88f, kWords = 0.73f, kPickUp = 0.7f, kPerson = 0.3f, kBehindPerson = 1.3f,
                    kPile = 0.55f;
    constexpr std::ptrdiff_t kTutorialItems = 8;  // The first list of a map, which a new player follows step by step.
    const Transform& view = Object("Managers/PlayerView").GetTransform();
    const Vec3 ahead = Normalized(Flat(view.Forward())), across = Normalized(Flat(view.Right()));
    const auto hides = [&](const Vec3& person, const Vec3& marking) {
        const Vec3 offset = Flat(person - marking);
        const float along = glm::dot(offset, ahead);
        return std::abs(glm::dot(offset, across)) < kWords + kPerson && along < kMarking &&
               along > -kMarking - kBehindPerson;
    };
    const auto spawnPoints = FieldOf<std::vector<Ref<Transform>>>(*GameManager::Instance(), "itemSpawnPoint");
    const std::vector<UnlockableItem>& sequence = GameManager::Instance()->GetUnlockableItems();
    for (auto next = sequence.begin(); next != sequence.end(); ++next) {
        const Vec3 marking = Flat(next->unlockable->GetBuyingPoint());
        const std::string name = next->unlockable->Object().Path();
        for (const Ref<Transform>& point : spawnPoints)
            EXPECT_GE(glm::distance(Flat(point->Position()), marking), kMarking + kPickUp)
                << point->Object().Path() << " on " << name;
        // Where the player pays for it, and may stand on the way to something else.
        auto& payIn = Get<Collider>("Managers/PayInZone");
        payIn.GetTransform().SetPosition(next->unlockable->GetBuyingPoint());
        const Shape pad = payIn.WorldShape();
        for (auto earlier = sequence.begin(); earlier != next; ++earlier) {
            const SceneObject& built = earlier->unlockable->Object();
            // In the tutorial, which a new player follows step by step, nobody pays for the next step by standing in
            // the zone of one that stands already.
            for (const Ref<InteractArea>& zone : built.GetComponentsInChildren<InteractArea>(Search::All)) {
                if (next - sequence.begin() >= kTutorialItems) break;
                EXPECT_GT(Separate(pad, zone->GetComponent<Collider>()->WorldShape()).Gap, 2 * kPerson)
                    << zone->Object().Path() << " before " << name;
            }
            // Staff rest where they were bought, and guests wait in the lines of the counters that stand.
            if (built.GetComponent<TaskerController>()) {
                EXPECT_FALSE(hides(earlier->unlockable->Position(), marking)) << built.Path() << " before " << name;
            }
            if (const Ref<Counter> counter = built.GetComponent<Counter>()) {
                const Waypoints& line = *counter->Queue.queuePoints;
                for (int place = 0; place < line.GetPointCount(); ++place)
                    EXPECT_FALSE(hides(line.GetPoint(place).Position(), marking))
                        << built.Path() << "'s line before " << name;
            }
            // The cash that piles up on the floor beside what stands.
            for (const Ref<MoneyPile>& pile : built.GetComponentsInChildren<MoneyPile>(Search::All)) {
                EXPECT_GE(glm::distance(Flat(pile->Position()), marking), kMarking + kPile)
                    << pile->Object().Path() << " before " << name;
            }
        }
    }
}

}  // namespace

}  // namespace Testing
