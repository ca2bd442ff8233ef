/*
 * Fills the markers that float over objects and gives some of them back to the UIManager: the
 * order bubble as soon as it is hidden, the emoji bubble once it has shrunk away. Food icons are
 * looked up by the current level at each refresh, so an upgrade needs no more than another
 * refresh.
 */
#include "game/screens/hud/hud_markers.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/store_manager.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<HUDCircleProgressBar> kHUDCircleProgressBar;
const RegisterComponent<HUDOrderInfo> kHUDOrderInfo;
const RegisterComponent<HUDEmojiBubble> kHUDEmojiBubble;
const RegisterComponent<HUDMax> kHUDMax;
const RegisterComponent<HUDUpgrade> kHUDUpgrade;

}  // namespace

void HUDOrderInfo::OnCreate() {
    GameManager::Instance()->OnFoodUpgrade.Subscribe(this, &HUDOrderInfo::RefreshFoodIcon);
}

void HUDOrderInfo::ShowInfo(Ref<Transform> newTarget, StackType food) {
    SetTarget(newTarget).Show();
    // Kept for later upgrades, when RefreshFoodIcon runs without being told the food.
    foodType = food;
    RefreshFoodIcon();
}

void HUDOrderInfo::HideInfo() {
    Hide();
    UIManager::Instance()->Release(*this);
}

void HUDOrderInfo::RefreshFoodIcon() const {
    ShowFoodIcon(*FoodIcon, foodType);
}

void HUDEmojiBubble::Describe(Fields& fields) {
    HUDBase::Describe(fields);
    fields("iconImage", iconImage)("iconList", iconList)("sleepEmoji", sleepEmoji)("numberText", numberText);
}

void HUDEmojiBubble::Show() {
    HUDBase::Show();
    GetTransform().SetLocalScale(Vec3(0));
    // Ends a shrink that Hide may have left running, which would otherwise finish by releasing a
    // bubble that is in use again.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), Vec3(1), 0.3f);
}

void HUDEmojiBubble::Hide() {
    Tweens::Kill(GetTransform());
    // The base Hide is not called, since the object must stay active for the shrink to be seen.
    Tweens::Scale(GetTransform(), Vec3(0), 0.1f).OnComplete(this, [this] { UIManager::Instance()->Release(*this); });
}

void HUDEmojiBubble::SetIcon(int index) const {
    // Index 3 switches on an object of its own, so the list's entry 3 is not used; an index
    // outside the list throws.
    if (index == kSleepIndex) return ShowOnly(Content::Sleep);
    SetImage(iconList.at(index));
}

void HUDEmojiBubble::SetImage(const Asset<Sprite>& image) const {
    ShowOnly(Content::Icon);
    iconImage->SetSprite(image);
}

void HUDEmojiBubble::SetNumber(int number) const {
    ShowOnly(Content::Number);
    numberText->SetText(std::to_string(number));
}

void HUDEmojiBubble::ShowOnly(Content content) const {
    iconImage->SetEnabled(content == Content::Icon);
    sleepEmoji->SetActive(content == Content::Sleep);
    numberText->SetActive(content == Content::Number);
}

void HUDUpgrade::Describe(Fields& fields) {
    HUDBase::Describe(fields.Method("OnClickOpen", this, &HUDUpgrade::OnClickOpen));
}

void HUDUpgrade::SetCallback(Ref<const Referable> owner, std::function<void()> action) {
    // Clearing first keeps one action per button, so that a new owner's tap does not run the
    // former owner's as well.
    callback.Clear();
    callback.Subscribe(owner, std::move(action));
}

void ShowFoodIcon(UI::Image& image, StackType food) {
    const int level = GameManager::Instance()->GetFoodLevel(food);
    if (const Asset<Sprite> icon = StoreManager::Instance()->GetFoodIcon(food, level)) image.SetSprite(icon);
}

}  // namespace Tarnmoor
