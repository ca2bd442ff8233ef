#include "game/world/items/floating_item.h"

#include "app/remote_config.h"
#include "foundation/collection_extensions.h"
#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

using Tallowick::Statics::RemoteConfig;

int RemoteInt(std::string_view key) {
    const auto* record = Tallowick::Statics::DataBase::Get<RemoteConfig>(key);
    return record ? Tallowick::Util::CollectionExtensions::IntValue(record->value, 0) : 0;
}

}  // namespace

std::pair<int, int> FloatingItem::RemoteMoneyBounds() {
    return {RemoteInt(RemoteConfig::AB_RV_M_MIN), RemoteInt(RemoteConfig::AB_RV_M_MAX)};
}

void FloatingItem::Describe(Fields& fields) {
    fields("tweeningTransform", tweeningTransform)("objectList", objectList)("iconList", iconList);
    fields("infoText", infoText)("moneyMeshRenderer", moneyMeshRenderer);
}

void FloatingItem::OnCreate() {
    restPosition = tweeningTransform->LocalPosition();
    ReadMoneyBounds();
    // Our models have one material each, which is the money's colour.
    if (moneyMeshRenderer) moneyMeshRenderer->SetMaterial(UIManager::Instance()->GetMoneyMaterial());
    // The offer shows the same money as the model.
    if (!iconList.empty()) iconList.front() = UIManager::Instance()->GetMoneyIconUI();
}

void FloatingItem::OnUpdate() {
    tweeningTransform->Rotate(FromEuler({0, kSpinSpeed * Time::Delta(), 0}));
    if (showsMoney) ShowMoney(CalculateMoneyReward());
}

void FloatingItem::ReadMoneyBounds() {
    std::tie(minMoneyReward, maxMoneyReward) = RemoteMoneyBounds();
}

void FloatingItem::Present(int model) {
    bobbing.Kill();
    showsMoney = false;
    SetActive(true);
    Util::ShowOnly(objectList, model);
    GetTransform().SetLocalRotation(FromEuler(Vec3(0)));
    tweeningTransform->SetLocalPosition(restPosition);
    tweeningTransform->SetLocalRotation(FromEuler(Vec3(0)));
    bobbing = Tweens::Move(*tweeningTransform, tweeningTransform->Position() + Vec3(0, kBobHeight, 0), kBobTime)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(kForever, LoopType::Yoyo);
    playerEntered = false;
}

void FloatingItem::Remove() {
    bobbing.Kill();
    showsMoney = false;
    SetActive(false);
}

void FloatingItem::ShowMoney(int amount) {
    // A pick-up that comes back as money relabels even when the amount is the same: since it last showed money it
    // may have been another offer, and its label that offer's.
    const bool relabel = !std::exchange(showsMoney, true) || currentMoney != amount;
    currentMoney = amount;
    if (relabel) SetLabel(std::to_string(amount));
}

void FloatingItem::SetLabel(const std::string& text) const {
    infoText->SetText(text);
    SetLabelShown(true);
}

void FloatingItem::SetLabelShown(bool shown) const {
    // The text lies on a pill of its own.
    const Ref<SceneObject> pill = infoText->Object().Parent();
    (pill ? *pill : infoText->Object()).SetActive(shown);
}

}  // namespace Tarnmoor
