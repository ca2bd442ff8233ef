/*
 * Runs the life of a popup: opening, an optional hold on the background button, closing, and a
 * shared list that tells whether one is on screen. Opening activates the object and plays the
 * panel in; an animated close plays it out and deactivates the object only when that tween
 * completes. One tween handle and one closing flag serve both directions, so a new animation first
 * kills the old one.
 */
#include "game/screens/popups/ui_popup_base.h"

#include "game/core/managers/sound_manager.h"
#include "platform/animation/tweens.h"
#include "platform/ui/canvas_group.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupBase> kUIPopupBase;

constexpr float kSlideTime = 0.3f, kGrowTime = 0.3f, kShrinkTime = 0.1f, kCloseDelay = 2;

/// Every popup that has been on the screen; one that never was is not open.
std::vector<Ref<UIPopupBase>>& Popups() {
    static std::vector<Ref<UIPopupBase>> popups;
    return popups;
}

float BelowTheScreen() {
    return -static_cast<float>(CurrentDevice().ScreenSize.y);
}

}  // namespace

void UIPopupBase::Describe(Fields& fields) {
    fields("popupTransform", popupTransform)("background", background);
    fields("closeButton", closeButton)("closeText", closeText)("isClosableAfterDelay", isClosableAfterDelay);
    fields("playOpenAnimation", playOpenAnimation)("popupAnimationType", popupAnimationType);
    fields("playOpenSound", playOpenSound)("openSoundName", openSoundName)("playCloseSound", playCloseSound);
    fields.Method("Open", this, &UIPopupBase::Open).Method("Close", this, &UIPopupBase::Close);
}

void UIPopupBase::OnCreate() {
    // The list outlives the popups in it, so references that have gone empty are dropped before
    // another is added.
    std::erase_if(Popups(), [](const Ref<UIPopupBase>& popup) { return !popup; });
    Popups().emplace_back(this);
    for (const Ref<UI::Button>& button : CloseControls()) {
        // Close is virtual, so a tap runs the derived popup's own version. An override of OnCreate
        // must call this one, or the controls do nothing.
        if (button) button->Clicked.Subscribe(this, &UIPopupBase::Close);
    }
}

bool UIPopupBase::IsAnyOpen() {
    return std::ranges::any_of(
        Popups(), [](const Ref<UIPopupBase>& popup) { return popup && popup->Object().IsActiveInHierarchy(); });
}

void UIPopupBase::OnUpdate() {
    if (!isClosing && CurrentInput().WentDown(Key::Escape)) Close();
}

void UIPopupBase::Open() {
    if (playOpenSound) SoundManager::Instance()->PlaySoundUI(openSoundName);
    // Killed before the flag is cleared, so that a closing tween cannot finish and switch the
    // reopened popup off.
    animation.Kill();
    SetClosing(false);
    SetActive(true);

    if (IsAnimated() && popupAnimationType == PopupAnimationType::Slide) {
        popupTransform->SetAnchoredPosition({0, BelowTheScreen()});
        animation = SlideTo(0);
    } else if (IsAnimated()) {
        popupTransform->GetTransform().SetLocalScale(Vec3(0));
        animation = Tweens::Scale(popupTransform->GetTransform(), Vec3(1), kGrowTime);
    }
    animation.SetEase(Ease::OutBack);

    // A wait left from an earlier Open would end too soon: reopened 1.5 seconds in, the background
    // would come alive after 0.5 instead of 2.
    closeDelay.Stop();
    if (isClosableAfterDelay) closeDelay = StartRoutine(DelayClosing());
}

void UIPopupBase::Close() {
    if (isClosing) return;
    if (playCloseSound) SoundManager::Instance()->PlaySoundUI("close");
    if (!IsAnimated()) return SetActive(false);

    SetClosing(true);
    animation.Kill();
    animation = popupAnimationType == PopupAnimationType::Slide
                    ? SlideTo(BelowTheScreen())
                    : Tweens::Scale(popupTransform->GetTransform(), Vec3(0), kShrinkTime);
    animation.SetEase(Ease::InBack).OnComplete(this, [this] { FinishClosing(); });
}

Tween UIPopupBase::SlideTo(float y) const {
    using UI::RectTransform;
    return Tweens::Property(*popupTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                            Vec2(0, y), kSlideTime);
}

Routine UIPopupBase::DelayClosing() {
    const auto setClosable = [&](bool isClosable) {
        if (background) background->Interactable = isClosable;
        if (closeText) closeText->SetActive(isClosable);
    };
    setClosable(false);
    co_await Seconds(kCloseDelay);
    setClosable(true);
}

void UIPopupBase::SetClosing(bool closing) {
    isClosing = closing;
    Object().GetOrAddComponent<UI::CanvasGroup>()->Interactable = !closing;
}

void UIPopupBase::FinishClosing() {
    // Gives input back before the object goes off, so that a popup activated again is not left
    // dead.
    SetClosing(false);
    SetActive(false);
}

}  // namespace Tarnmoor
