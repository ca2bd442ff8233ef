/*
 * Takes an ingredient off the tray as work starts and puts a food on the worker's stack when work
 * ends. Player interaction and employee tasks arrive through separate callbacks but meet in
 * BeginWork and GetCooking. The flag isCooking outlives a pause, so the next worker carries on
 * with the ingredient already inside. The worker's acting animation must be set before BeginWork,
 * which plays it.
 */
#include "game/world/stations/cooking_machine.h"

#include "game/core/managers/pool_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/helpers/food_animation.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/store_manager.h"
#include "platform/audio/audio_source.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CookingMachine> kCookingMachine;

}  // namespace

void CookingMachine::Describe(Fields& fields) {
    fields("Stack", Stack)("FoodTemplate", FoodTemplate)("Animator", Animator)("operationSound", operationSound);
    fields("CharacterAnimation", CharacterAnimation)("MachineAnimation", MachineAnimation);
    fields("AnimationPlayPoint", AnimationPlayPoint)("JumpPoint", JumpPoint)("ProgressBarTarget", ProgressBarTarget);
}

void CookingMachine::OnCreate() {
    if (!Animator) Animator = GetComponentInChildren<Platform::Animator>();
    if (Animator) Animator->OverrideClip("Acting", MachineAnimation);
    progressBar = UIManager::Instance()->GetHidden<HUDCircleProgressBar>(ProgressBarTarget);
}

void CookingMachine::OnStart() {
    ++StoreManager::Instance()->OpenedFoodCount;
}

void CookingMachine::StartCooking() {
    // This comes before the early return so that a resumed cook moves again after PauseCooking.
    SetRunning(true);
    if (isCooking) return;
    const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(FoodTemplate->Type);
    // Thrown before isCooking is set and the tray is popped, so a missing food costs no
    // ingredient.
    if (!food) throw Error("The catalogue lacks {}, which {} makes", EnumName(FoodTemplate->Type), Object().Path());
    isCooking = true;
    // Both the interaction's length and the progress bar's scale read this; a resumed cook keeps
    // the value.
    CookingTime = food->CookingTime();
    PoolManager::Instance()->Despawn(Stack->PopItem());
    progressBar->Show();
}

void CookingMachine::GetCooking(BaseStack& stack) {
    // When two work it at once, the second food takes an ingredient of its own.
    if (!isCooking) StartCooking();
    // StartCooking may just have switched the animation on, so switching it off has to come after
    // that call.
    SetRunning(false);
    isCooking = false;
    const Ref<StackItem> food = PoolManager::Instance()->Spawn(FoodTemplate, JumpPoint->Position());
    food->GetComponent<FoodAnimation>()->SetVisual(food->Type);
    stack.PushItem(food, true);
    progressBar->Hide();
}

bool CookingMachine::CanInteract(InteractorController& interactor) {
    // An empty tray does not stop the player from finishing a cook whose ingredient is already in.
    return CanCooking() && interactor.Stack->Count() == 0;
}

void CookingMachine::OnEnterInteractionArea(InteractorController& interactor) {
    interactor.SetActingAnimation(CharacterAnimation);
}

void CookingMachine::OnStartInteraction(InteractorController& interactor) {
    BeginWork(interactor);
    if (operationSound) operationSound->Play();
}

void CookingMachine::DoInteract(InteractorController& interactor) {
    GetCooking(*interactor.Stack);
}

void CookingMachine::OnEndInteraction(InteractorController& interactor) {
    PauseCooking();
    interactor.StopActingAnimation();
    if (operationSound) operationSound->Stop();
}

void CookingMachine::OnPerformTaskableStart(TaskerController& tasker) {
    tasker.SetActingAnimation(CharacterAnimation);
    BeginWork(tasker);
}

void CookingMachine::OnPerformTaskableApply(TaskerController& tasker) {
    GetCooking(*tasker.Stack);
}

void CookingMachine::OnPerformTaskableEnd(TaskerController& tasker) {
    tasker.StopActingAnimation();
}

bool CookingMachine::CanBuildTask() {
    // The finished food needs somewhere to go, so a store for it must be ready too.
    return Stack->Count() > 0 && TaskManager::Instance()->IsReady(TaskObjectType::FOOD_STORE, FoodTemplate->Type);
}

std::shared_ptr<TaskData> CookingMachine::BuildTask() {
    const StackType food = FoodTemplate->Type;
    // The machine is looked up by role and food, just as the shelf is, rather than taken to be
    // this one.
    const Ref<TaskableController> machine = TaskManager::Instance()->FindTaskable(TaskObjectType::FOOD_COOK, food);
    const Ref<TaskableController> shelf = TaskManager::Instance()->FindTaskable(TaskObjectType::FOOD_STORE, food);
    return MakeTask({TaskType::COOK, food, TaskArea::NONE, {machine, shelf}});
}

void CookingMachine::BeginWork(Worker& worker) {
    StartCooking();
    worker.StandAt(*AnimationPlayPoint);
    worker.PlayActingAnimation();
}

void CookingMachine::SetRunning(bool isRunning) const {
    if (Animator) Animator->SetBool("IsActing", isRunning);
}

}  // namespace Tarnmoor
