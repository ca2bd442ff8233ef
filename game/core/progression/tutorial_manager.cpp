#include "game/core/progression/tutorial_manager.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/language_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/interaction/interact_area.h"
#include "game/world/interaction/interactable_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/stacks/base_stack.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/drive_thru.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/shelves.h"
#include "game/world/stations/table_seat.h"
#include "game/world/store_manager.h"
#include "game/world/tasks/taskable_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TutorialManager> kTutorialManager;

template <class Station>
Ref<Transform> FirstOrderFor(StackType food, const std::vector<Ref<Station>>& stations) {
    for (const Ref<Station>& station : stations) {
        if (station->HasOrder && station->OrderType == food) return station->OrderInfoTransform;
    }
    return {};
}

/// The stations of type `T` that work for whoever stands in `zone`.
template <class T>
std::vector<Ref<T>> StationsAt(const InteractArea& zone) {
    const Ref<SceneObject> station = zone.Object().Parent();
    std::vector<Ref<T>> found;
    for (const Ref<InteractableController>& controller :
         (station ? *station : zone.Object()).GetComponentsInChildren<InteractableController>(Search::All)) {
        if (controller->InteractArea != Ref(zone)) continue;
        if (const Ref<T> kind = controller->GetComponent<T>()) found.push_back(kind);
    }
    return found;
}

/// Whether the arrow may lead to `place`: it stands, and where it is a station's zone, the station has work for the
/// player now. A pile of cash is worth a walk only while bills lie on it, a counter only while a guest waits there
/// for a seat, and a tray only while it has room.
bool IsInPlay(const Transform& place) {
    if (!place.Object().IsActiveInHierarchy()) return false;
    const Ref<InteractArea> zone = place.Object().GetComponentInParent<InteractArea>();
    if (!zone) return true;
    for (const Ref<MoneyPile>& pile : StationsAt<MoneyPile>(*zone)) {
        if (pile->Amount() == 0) return false;
    }
    for (const Ref<Counter>& counter : StationsAt<Counter>(*zone)) {
        if (!counter->CanOrder()) return false;
    }
    for (const Ref<IngredientContainer>& tray : StationsAt<IngredientContainer>(*zone)) {
        if (!tray->CanStore()) return false;
    }
    return true;
}

/// What a station deals in, by its employees' task.
StackType DealsIn(const Component& station) {
    const Ref<TaskableController> task = station.GetComponent<TaskableController>();
    return task ? task->StackType : StackType::NONE;
}

bool HasBeenServed(const TableSeat& seat) {
    return seat.IsServed || (seat.DirtySeat && seat.DirtySeat->IsDirty);
}

}  // namespace

void TutorialManager::Describe(Fields& fields) {
    fields("tutorialText", tutorialText)("playerStack", playerStack);
    fields("targetReachDistance", targetReachDistance)("playerRadius", playerRadius);
    fields("tutorialCompletedShowTime", tutorialCompletedShowTime)("tutorialArrowTargets", tutorialArrowTargets);
    fields("alternativeTutorialArrowTargets", alternativeTutorialArrowTargets);
}

void TutorialManager::OnCreate() {
    mapID = CurrentScene().Name();
    tutorialArrowTargetByStackType = Index(tutorialArrowTargets);
    alternativeTutorialArrowTargetByStackType = Index(alternativeTutorialArrowTargets);
    if (playerStack) playerStack->OnStackChanged.Subscribe(this, [this] { NeedRefreshTutorialDeferred = true; });
    StartRoutine(RefreshWhenAsked());
}

void TutorialManager::OnUpdate() {
    const Ref<ActingAnimationController> player = GameManager::Instance()->Player;
    if (!CurrentTutorialArrowTarget || !player) return;
    // Done before it was asked for, as when the player picked up the money before the guidance said so.
    const UnlockableItem* step = DueStep();
    const Ref<Transform> stepTarget = step ? step->tutorialArrowTargetOverride : nullptr;
    const Ref<InteractArea> stepZone = stepTarget ? stepTarget->Object().GetComponentInParent<InteractArea>() : nullptr;
    if (stepZone && IsDeedDone(*stepZone)) return CompleteTutorial(step->tutorialKey);
    if (!HasReachedTarget(player->Position())) return;
    // A place on the way to the step's own target is no more than that: the guidance moves on to the next.
    const bool wasOnTheWay = stepTarget && CurrentTutorialArrowTarget != stepTarget;
    if (!wasOnTheWay) OnReachedTutorialTarget();
    SetCurrentTutorialArrowTarget(nullptr);
    if (wasOnTheWay) NeedRefreshTutorialDeferred = true;
}

void TutorialManager::RefreshTutorial() {
    if (completionMessage) return;
    SetCurrentTutorialArrowTarget(nullptr);
    if (const UnlockableItem* step = DueStep()) {
        ShowTutorial(step->tutorialKey, LeadTo(step->tutorialArrowTargetOverride));
    } else if (const auto [zone, isBuyable] = GameManager::Instance()->GetNextUnlockableTargetAndCheckBuyable();
               isBuyable) {
        ShowUnlockTutorial(zone);
    } else {
        tutorialText->SetText("");
    }
    if (!CurrentTutorialArrowTarget) SetCurrentTutorialArrowTarget(PlaceForWhatIsCarried());
}

std::string_view TutorialManager::GetCurrentActiveTutorialKey() const {
    const UnlockableItem* step = DueStep();
    return step ? step->tutorialKey : std::string_view();
}

bool TutorialManager::IsTutorialCompleted(std::string_view tutorialKey) const {
    return tutorialKey.empty() || Prefs().GetInt(CompletionKey(tutorialKey)) == 1;
}

void TutorialManager::CompleteTutorial(std::string_view tutorialKey) {
    if (tutorialKey.empty()) return;
    Prefs().SetInt(CompletionKey(tutorialKey), 1);
    Prefs().Flush();
    ShowCompletionMessage(tutorialKey);
}

void TutorialManager::ShowTutorial(std::string_view tutorialKey, Ref<Transform> arrowTarget) {
    if (tutorialKey.empty()) return;
    tutorialText->SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::Tutorial, tutorialKey));
    SetCurrentTutorialArrowTarget(arrowTarget);
}

void TutorialManager::ShowCompletionMessage(std::string_view) {
    completionMessage.Stop();
    ShowTutorial("tutorial_complete", nullptr);
    completionMessage = CallLater(tutorialCompletedShowTime, [this] {
        tutorialText->SetText("");
        completionMessage = {};
        RefreshTutorial();
    });
}

void TutorialManager::SetCurrentTutorialArrowTarget(Ref<Transform> target) {
    if (currentTargetZone) currentTargetZone->OnInteracted.UnsubscribeAll(this);
    CurrentTutorialArrowTarget = target;
    currentTargetCollider = target ? target->Object().GetComponent<Collider>() : nullptr;
    currentTargetZone = target ? target->Object().GetComponentInParent<InteractArea>() : nullptr;
    hasWorkedAtTarget = false;
    if (!currentTargetZone) return;
    currentTargetZone->OnInteracted.Subscribe(this, [this] {
        const Ref<InteractorController> interactor = currentTargetZone->Interactor;
        const Ref<ActingAnimationController> player = GameManager::Instance()->Player;
        if (interactor && player && &interactor->Object() == &player->Object()) hasWorkedAtTarget = true;
    });
}

Ref<Transform> TutorialManager::GetTutorialArrowTargetDynamic(StackType stackType) const {
    const StoreManager& store = *StoreManager::Instance();
    if (const Ref<Transform> window = FirstOrderFor(stackType, store.DriveThruList)) return window;
    if (const Ref<Transform> seat = FirstOrderFor(stackType, store.TableSeatList)) return seat;
    if (const auto* places = alternativeTutorialArrowTargetByStackType.Find(stackType)) {
        for (const Ref<Transform>& place : *places) {
            if (place && IsInPlay(*place)) return place;
        }
    }
    return {};
}

TutorialManager::Places TutorialManager::Index(const std::vector<StackTypeTransformPair>& pairs) {
    Places places;
    for (const StackTypeTransformPair& pair : pairs) {
        if (pair.targetTransforms) places[pair.stackType] = *pair.targetTransforms;
    }
    return places;
}

Routine TutorialManager::RefreshWhenAsked() {
    co_await EndOfFrame();
    RefreshTutorial();
    for (;;) {
        co_await Seconds(1);
        if (std::exchange(NeedRefreshTutorialDeferred, false)) RefreshTutorial();
    }
}

const UnlockableItem* TutorialManager::DueStep() const {
    // The earliest step that stands and is not done: a player who buys the next item before a step is done, by
    // stopping on its marking on the way, still does the steps in their order, and none is left behind for good.
    const GameManager& hub = *GameManager::Instance();
    const std::vector<UnlockableItem>& items = hub.GetUnlockableItems();
    for (int i = 0; i < hub.UnlockCount() && i < std::ssize(items); ++i) {
        if (!IsTutorialCompleted(items[i].tutorialKey)) return &items[i];
    }
    return nullptr;
}

Ref<Transform> TutorialManager::PlaceForWhatIsCarried() const {
    const Ref<StackItem> top = playerStack ? playerStack->PeekItem() : nullptr;
    const StackType carried = top ? top->Type : StackType::NONE;
    if (const Ref<Transform> wanted = IsFood(carried) ? GetTutorialArrowTargetDynamic(carried) : nullptr) return wanted;
    const auto* places = tutorialArrowTargetByStackType.Find(carried);
    const Ref<Transform> place =
        places ? Util::Nearest(*places, GameManager::Instance()->Player->Position(), IsInPlay) : nullptr;
    // Beans that a full tray leaves in hand would keep the hands from the machine for good: they go into a bin.
    if (!place && carried != StackType::NONE && !IsFood(carried)) return NearestBin();
    return place;
}

Ref<Transform> TutorialManager::NearestBin() const {
    const auto* bins = tutorialArrowTargetByStackType.Find(StackType::TRASH);
    return bins ? Util::Nearest(*bins, GameManager::Instance()->Player->Position(), IsInPlay) : nullptr;
}

bool TutorialManager::HasReachedTarget(const Vec3& playerPosition) const {
    if (currentTargetZone) return hasWorkedAtTarget;
    if (currentTargetCollider && currentTargetCollider->IsTrigger) {
        return currentTargetCollider->WorldBounds().Grown(playerRadius / 2).Contains(playerPosition);
    }
    return glm::distance(CurrentTutorialArrowTarget->Position(), playerPosition) < targetReachDistance;
}

bool TutorialManager::IsDeedDone(const InteractArea& zone) const {
    const BaseStack& hands = *playerStack;
    const StoreManager& store = *StoreManager::Instance();
    for (const Ref<MoneyPile>& pile : StationsAt<MoneyPile>(zone)) {
        if (pile->HasTakenMoney() && pile->Amount() == 0) return true;
    }
    for (const Ref<Dishwasher>& bin : StationsAt<Dishwasher>(zone)) {
        if (bin->HasTakenItems() && !hands.HasItem(StackType::TRASH)) return true;
    }
    for (const Ref<IngredientSupplier>& supply : StationsAt<IngredientSupplier>(zone)) {
        if (hands.HasItem(DealsIn(*supply))) return true;
    }
    for (const Ref<IngredientContainer>& tray : StationsAt<IngredientContainer>(zone)) {
        if (tray->Stack->Count() > 0) return true;
    }
    for (const Ref<CookingMachine>& machine : StationsAt<CookingMachine>(zone)) {
        if (hands.HasItem(DealsIn(*machine))) return true;
    }
    const auto anyServed = [](const auto& seats) {
        return std::ranges::any_of(seats, [](const Ref<TableSeat>& seat) { return HasBeenServed(*seat); });
    };
    if (anyServed(StationsAt<TableSeat>(zone))) return true;
    if (!StationsAt<Counter>(zone).empty()) {
        return std::ranges::any_of(store.TableSeatList, [](const Ref<TableSeat>& seat) { return !seat->IsEmpty; }) ||
               anyServed(store.TableSeatList);
    }
    return false;
}

Ref<Transform> TutorialManager::LeadTo(Ref<Transform> target) const {
    const Ref<InteractArea> zone = target ? target->Object().GetComponentInParent<InteractArea>() : nullptr;
    if (!zone) return target;
    const auto zoneOf = [](const Component& station) -> Ref<Transform> {
        const Ref<InteractableController> controller = station.GetComponent<InteractableController>();
        if (!controller || !controller->InteractArea) return {};
        return controller->InteractArea->GetTransform();
    };
    // A machine works for empty hands and from a loaded tray: the beans in hand go onto the tray first, or into a bin
    // when the tray is full, and empty hands fetch beans for an empty tray.
    for (const Ref<CookingMachine>& machine : StationsAt<CookingMachine>(*zone)) {
        for (const Ref<IngredientContainer>& tray : CurrentScene().FindAll<IngredientContainer>()) {
            if (tray->Stack != machine->Stack) continue;
            if (playerStack->HasItem(tray->Type)) {
                if (tray->CanStore()) return zoneOf(*tray);
                const Ref<Transform> bin = NearestBin();
                return bin ? bin : zoneOf(*tray);
            }
            if (machine->Stack->Count() > 0 || playerStack->Count() > 0) return target;
            for (const Ref<IngredientSupplier>& supply : CurrentScene().FindAll<IngredientSupplier>()) {
                if (DealsIn(*supply) == tray->Type) return zoneOf(*supply);
            }
        }
        return target;
    }
    // Food is served from the hands. The first shelf is bought with the first coffee in hand and takes it from there:
    // empty hands fetch the food from a shelf that holds some first.
    if (!StationsAt<TableSeat>(*zone).empty() && playerStack->Count() == 0) {
        std::vector<Ref<Transform>> stocked;
        for (const Ref<ContainerExit>& shelf : CurrentScene().FindAll<ContainerExit>()) {
            if (!shelf->IsRunning() || !shelf->CanReceive()) continue;
            if (const Ref<Transform> out = zoneOf(*shelf)) stocked.push_back(out);
        }
        const Ref<Transform> nearest =
            Util::Nearest(stocked, GameManager::Instance()->Player->Position(), [](const Transform&) { return true; });
        return nearest ? nearest : target;
    }
    if (StationsAt<Dishwasher>(*zone).empty() || playerStack->Count() > 0) return target;
    // Empty hands have nothing to throw away: first to the zone of a table with trash on it, which only they can clear.
    std::vector<Ref<Transform>> trash;
    for (const Ref<TableSeat>& seat : StoreManager::Instance()->TableSeatList) {
        if (!seat->DirtySeat || !seat->DirtySeat->IsDirty) continue;
        if (const Ref<Transform> table = zoneOf(*seat->DirtySeat)) trash.push_back(table);
    }
    const Ref<Transform> nearest =
        Util::Nearest(trash, GameManager::Instance()->Player->Position(), [](const Transform&) { return true; });
    return nearest ? nearest : target;
}

std::string TutorialManager::CompletionKey(std::string_view tutorialKey) const {
    return fmt::format("Tutorial_{}_{}", mapID, tutorialKey);
}

}  // namespace Tarnmoor
