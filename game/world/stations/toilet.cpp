/*
 * Runs a toilet through use, soiling and mopping. A customer's Use blocks it for others, Leave
 * turns it dirty and takes the fee, and Clean makes it usable again. The player and the employees
 * mop through the same BeginMopping and EndMopping, and for both it is Clean that ends the dirty
 * state.
 */
#include "game/world/stations/toilet.h"

#include "game/core/managers/ui_manager.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/store_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<Toilet> kToilet;

}  // namespace

void Toilet::Describe(Fields& fields) {
    fields("moneyPile", moneyPile)("CleanTime", CleanTime)("Door", Door);
    fields("Trash", Trash)("Mop", Mop)("CleaningSign", CleaningSign);
    fields("ProgressBarTarget", ProgressBarTarget)("AnimationPlayPoint", AnimationPlayPoint);
}

void Toilet::OnCreate() {
    // The bar stays hidden until BeginMopping shows it.
    progressBar = UIManager::Instance()->GetHidden<HUDCircleProgressBar>(ProgressBarTarget);
}

void Toilet::OnStart() {
    StoreManager::Instance()->ToiletList.emplace_back(this);
    for (const Ref<SceneObject>& prop : {Trash, Mop, CleaningSign}) prop->SetActive(false);
    Door->SetLocalRotation(openRotation);
}

void Toilet::Leave() {
    // IsDirty takes over from IsUsing here, so CanUse stays false until Clean.
    IsDirty = true;
    IsUsing = false;
    Trash->SetActive(true);
    CleaningSign->SetActive(true);
    if (moneyPile) moneyPile->AddMoney(kFee);
}

void Toilet::CleanStart() const {
    Mop->SetActive(true);
    // The sign stands only while the toilet waits for somebody to mop it. The trash stays in view
    // until Clean.
    CleaningSign->SetActive(false);
}

void Toilet::Clean() {
    IsDirty = false;
    Trash->SetActive(false);
    progressBar->Hide();
}

void Toilet::OnStartInteraction(InteractorController& interactor) {
    BeginMopping(interactor);
}

void Toilet::OnEndInteraction(InteractorController& interactor) {
    EndMopping(interactor);
}

void Toilet::OnPerformTaskableStart(TaskerController& tasker) {
    BeginMopping(tasker);
}

void Toilet::OnPerformTaskableEnd(TaskerController& tasker) {
    EndMopping(tasker);
}

std::shared_ptr<TaskData> Toilet::BuildTask() {
    // TaskArea keeps its default of NONE, so GetTask finds this task only when it is asked for any
    // area.
    return MakeTask({.TaskType = TaskType::CLEAN,
                     .StackType = StackType::TOILET,
                     .TaskableSequence = {GetComponent<TaskableController>()}});
}

Routine Toilet::SwingDoor(Quat from, Quat to) {
    // `rotationSpeed` is a duration: after 0.25 of its 0.5 seconds, the door is halfway. The time
    // is advanced before the door is turned, so the last step reaches the full fraction and the
    // door doesn't stop short.
    for (float elapsed = 0; elapsed < rotationSpeed;) {
        elapsed += Time::Delta();
        Door->SetLocalRotation(Lerp(from, to, elapsed / rotationSpeed));
        co_await NextFrame();
    }
}

void Toilet::BeginMopping(Worker& worker) const {
    progressBar->Show();
    worker.PlayCleaningAnimation();
    worker.StandAt(*AnimationPlayPoint);
    CleanStart();
}

void Toilet::EndMopping(Worker& worker) const {
    worker.StopCleaningAnimation();
    Mop->SetActive(false);
}

}  // namespace Tarnmoor
