/*
 * Flips a stored state on each click and brings the background colour and the knob into line with
 * it. The start shows the state at once, while a click lets it animate.
 */
#include "game/screens/widgets/slide_toggle_button.h"

#include "game/core/managers/sound_manager.h"
#include "platform/animation/tweens.h"
#include "platform/ui/button.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<SlideToggleButton> kSlideToggleButton;

}  // namespace

void SlideToggleButton::Describe(Fields& fields) {
    fields("isOn", isOn)("backgroundImage", backgroundImage)("buttonImage", buttonImage)("onClick", onClick);
}

void SlideToggleButton::OnCreate() {
    GetComponent<UI::Button>()->Clicked.Subscribe(this, &SlideToggleButton::OnClick);
}

void SlideToggleButton::OnClick() {
    SoundManager::Instance()->PlaySoundUI("button");
    isOn = !isOn;
    OnStateChange(true);
    // The state has already flipped here, so a listener that asks IsOn reads the new value. The
    // calls in onClick run before the subscribers of OnChangeValue.
    for (const MethodCall& call : onClick) call();
    OnChangeValue.Raise(isOn);
}

void SlideToggleButton::OnStateChange(bool playAnimation) const {
    constexpr float kSeconds = 0.2f;
    using UI::RectTransform;
    const Color color = isOn ? Color{0, 1, 0, 1} : kBlack;
    // The knob rests at 0 when on and 90 units to the left when off.
    const Vec2 knob{isOn ? 0 : -90, 0};
    const Tween tint = Tweens::Property(*backgroundImage, &UI::Image::GetColor, &UI::Image::SetColor, color, kSeconds);
    const Tween slide = Tweens::Property(buttonImage->GetRect(), &RectTransform::AnchoredPosition,
                                         &RectTransform::SetAnchoredPosition, knob, kSeconds);
    if (playAnimation) return;
    // Without animation the same tweens are used, but finished at once so that they land on their
    // end values.
    tint.Complete();
    slide.Complete();
}

}  // namespace Tarnmoor
