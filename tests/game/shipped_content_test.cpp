#include <set>

#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/widgets/text_widgets.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/table_seat.h"
#include "game/world/store_manager.h"
#include "game/world/tasks/task_manager.h"
#include "game/world/unlocks/unlock_listeners.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/base/text_format.h"
#include "platform/base/unicode.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/fonts/typeface.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tarnmoor;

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

/// For the traces of tests that go through the languages.
std::string LanguageName(SystemLanguage language) {
    return fmt::format("language {}", static_cast<int>(language));
}

template <class T>
std::vector<Ref<T>> All() {
    return CurrentScene().FindAll<T>(Search::All);
}

/// The value of a component's authored field.
template <class T>
T FieldOf(Component& component, std::string_view wanted) {
    std::optional<T> found;
    Fields(component).ForEach<T>([&](std::string_view name, const T& value) {
        if (name == wanted) found = value;
    });
    return found.value();
}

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
class MapTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    MapTest() {
        GameManager::SaveSceneData({.UnlockCount = INT_MAX}, GetParam());
        CurrentScene().Open(GetParam());
        Step(2);
    }
    static const std::vector<UnlockableItem>& Sequence() { return GameManager::Instance()->GetUnlockableItems(); }
};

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

TEST_P(MapTest, EveryTextKeyIsInTheSheetInEveryLanguage) {
    const auto expectKey = [](LanguageDataType sheet, std::string_view key) {
        EXPECT_NE(LanguageManager::Instance()->GetTextData(sheet, key), "") << key;
    };
    for (const SystemLanguage language : LanguageManager::LanguageList()) {
        SCOPED_TRACE(LanguageName(language));
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const Ref<TextLocalizer>& label : All<TextLocalizer>()) expectKey(label->Type, label->Key);
        for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList)
            expectKey(LanguageDataType::Entity, food.FoodName);
        for (const char* key : {"unlock_next_object", "tutorial_complete"}) expectKey(LanguageDataType::Tutorial, key);
        for (const char* key : {"Capacity", "Speed", "LegendaryChef", "Leaflet", "RewardedAdsMoney"})
            expectKey(LanguageDataType::Common, key);
        for (const UnlockableItem& item : Sequence()) {
            expectKey(LanguageDataType::Entity, FieldOf<std::string>(*item.unlockable, "unlockName"));
            if (!item.tutorialKey.empty()) expectKey(LanguageDataType::Tutorial, item.tutorialKey);
        }
    }
}

TEST_P(MapTest, EveryTextHasItsGlyphsAndRoomInEveryLanguage) {
    UI::Typeface& typeface = UI::Typeface::Current();
    const auto expectGlyphs = [&](std::string_view text) {
        for (const char32_t character : Unicode::Decode(text)) {
            EXPECT_TRUE(character < ' ' || typeface.Has(character))
                << fmt::format("U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), text);
        }
    };
    // Shrinking to the smallest size that a label allows must be enough, and leave it readable: 12 pixels on the
    // smallest phone, unless it was made smaller than that.
    const auto expectRoom = [](UI::Text& label) {
        constexpr float kReadable = 24;
        const UI::TextBlock& block = label.Arranged();
        const Vec2 room = label.GetRect().Size();
        const std::string context = fmt::format("{}: \"{}\" at {} in {} × {}", label.Object().Path(), label.GetText(),
                                                block.FontSize(), room.x, room.y);
        EXPECT_TRUE(block.Fits()) << context;
        EXPECT_GE(block.FontSize(), std::min(kReadable, label.Style().Size)) << context;
    };
    const auto rowsOf = [](LanguageDataType sheet, std::string_view key) {
        std::vector<std::string> texts;
        for (const LocalizationModel& row : LanguageManager::Instance()->GetTextDataList(sheet, key, true))
            texts.push_back(LanguageManager::LocalizationText(row));
        return texts;
    };
    const auto textsOf = [](LanguageDataType sheet, const std::vector<std::string>& keys) {
        std::vector<std::string> texts;
        for (const std::string& key : keys) texts.push_back(LanguageManager::Instance()->GetTextData(sheet, key));
        return texts;
    };
    std::vector<std::string> unlockKeys, foodTierKeys;
    for (const UnlockableItem& item : Sequence())
        unlockKeys.push_back(FieldOf<std::string>(*item.unlockable, "unlockName"));
    for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList) {
        std::string name = food.FoodName;
        std::ranges::replace(name, ' ', '_');
        for (const char* tier : {"_01", "_02", "_03"}) foodTierKeys.push_back(name + tier);
    }

    for (const SystemLanguage language : LanguageManager::LanguageList()) {
        SCOPED_TRACE(LanguageName(language));
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const LanguageDataType sheet : {LanguageDataType::Common, LanguageDataType::Tutorial,
                                             LanguageDataType::Narrative, LanguageDataType::Entity}) {
            for (const std::string& text : rowsOf(sheet, "")) expectGlyphs(text);
        }
        // Labels of screens not opened yet have not asked for their texts.
        for (const Ref<TextLocalizer>& localizer : All<TextLocalizer>()) localizer->RefreshText();
        for (const Ref<UI::Text>& label : All<UI::Text>()) {
            expectGlyphs(label->GetText());
            expectRoom(*label);
        }

        // The labels that the game fills, with every text that may go in them.
        std::vector<std::string> offers = rowsOf(LanguageDataType::Common, "RewardedAds");
        for (std::string& offer : offers) offer = FormatText(offer, "3,000");
        const std::vector<std::string> foodTiers = textsOf(LanguageDataType::Entity, foodTierKeys);
        const std::pair<const char*, std::vector<std::string>> filled[] = {
            {"Managers/MainView/Guidance", rowsOf(LanguageDataType::Tutorial, "")},
            {"Managers/MainView/Narrative/Panel/Body/Caption", rowsOf(LanguageDataType::Narrative, "")},
            {"Managers/MainView/IngredientWarning", rowsOf(LanguageDataType::Common, "warning_")},
            {"Managers/MainView/PickUpOffer/Panel/Body/Text", offers},
            {"Managers/MainView/MenuUpgrade/Panel/Body/Food1/Name", foodTiers},
            {"Managers/MainView/NewFood/Panel/Body/Name", foodTiers},
            {"Managers/PayInZone/Marking/Name", textsOf(LanguageDataType::Entity, unlockKeys)},
            {"Managers/MainView/Options/Panel/Photos/Button/Label", {"GET\n+ 9,999"}},
            // The longest amounts in short units, below the cap of 99,999, and the largest in full.
            {"Managers/MainView/Money/Amount", {"99.99k"}},
            {"Managers/MainView/Gems/Amount", {"99.99k"}},
            {"Managers/MainView/WorldMap/Panel/Body/Money/Amount", {"99.99k"}},
            {"Managers/MainView/PlayerUpgrade/Panel/Body/Speed/Button/Label", {"99.99k"}},
            {"Managers/MainView/MenuUpgrade/Panel/Body/Food1/Tiers/1/Buy/Button/Label", {"99.99k"}},
            {"Managers/MainView/Result/Panel/Count", {"x 99999"}},
            {"Managers/MainView/LevelUp/Panel/Body/Reward/Amount", {"9999"}},
        };
        for (const auto& [path, texts] : filled) {
            auto& label = Get<UI::Text>(path);
            for (const std::string& text : texts) {
                label.SetText(text);
                expectRoom(label);
            }
        }
    }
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
    constexpr float kMarking = 0.88f, kWords = 0.73f, kPickUp = 0.7f, kPerson = 0.3f, kBehindPerson = 1.3f;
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
        // Staff rest where they were bought.
        for (auto earlier = sequence.begin(); earlier != next; ++earlier) {
            if (!earlier->unlockable->GetComponent<TaskerController>()) continue;
            EXPECT_FALSE(hides(earlier->unlockable->Position(), marking))
                << earlier->unlockable->Object().Path() << " before " << name;
        }
    }
}

}  // namespace

}  // namespace Testing
