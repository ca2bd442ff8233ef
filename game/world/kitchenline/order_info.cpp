/*
 * Keeps a screen bubble over a world target by projecting the target's position, raised by an
 * offset, through the main camera each frame.
 */
#include "game/world/kitchenline/order_info.h"

#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<OrderInfo> kOrderInfo;

}  // namespace

void OrderInfo::Describe(Fields& fields) {
    fields("iconImage", iconImage)("amountText", amountText)("displayOffset", displayOffset);
}

void OrderInfo::OnStart() {
    mainCamera = Camera::Main();
    // A bubble that was given its target before its start stays visible.
    if (!displayer) SetActive(false);
}

void OrderInfo::ShowInfo(Ref<Transform> target, int amount) {
    SetActive(true);
    displayer = target;
    // An amount of 3 shows the icon and "3"; 0 hides the icon, and the text takes over.
    if (iconImage) iconImage->SetActive(amount > 0);
    if (amountText) amountText->SetText(amount <= 0 ? "NO SEAT!" : fmt::to_string(amount));
}

void OrderInfo::HideInfo() {
    SetActive(false);
    displayer = nullptr;
}

void OrderInfo::OnLateUpdate() {
    if (!displayer || !mainCamera) return;
    GetTransform().SetPosition(mainCamera->WorldToScreenPoint(displayer->Position() + displayOffset));
}

}  // namespace Hollowpine::Kitchenline
