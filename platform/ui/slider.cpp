/*
 * Turns a touch into a value and the value into anchors. A press or a drag goes through MoveTo to
 * SetValue, which limits it, redraws through Show and raises the event only if the value changed.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Slider> kSlider;

void AnchorHorizontally(RectTransform& rect, float from, float to) {
    const Rect anchors = rect.Anchors();
    rect.SetAnchors({{from, anchors.Min.y}, {to, anchors.Max.y}});
}

}  // namespace

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Min", Min)("Max", Max)("WholeNumbers", WholeNumbers)("Value", value)("Fill", Fill)("Handle", Handle);
}

void Slider::OnEnable() {
    // Describe binds the field itself, past SetValue, so the limits are applied here, without
    // raising Changed.
    value = Allowed(value);
    Show();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    MoveTo(pointer.Position);
}

void Slider::SetValue(float newValue) {
    newValue = Allowed(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    Changed.Raise(value);
}

float Slider::Allowed(float wanted) const {
    // Rounding comes before the limits, so a bound that is not whole still holds: with a Max of
    // 2.5, 2.7 rounds to 3 and ends as 2.5.
    return std::fmin(std::fmax(WholeNumbers ? std::round(wanted) : wanted, Min), Max);
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsUsable()) return;
    // The handle's anchors are fractions of its parent, so the touch is measured across that same
    // rectangle.
    RectTransform& track = Handle && Handle->Parent() ? *Handle->Parent() : GetRect();
    const Rect span = track.LocalRect();
    SetValue(Lerp(Min, Max, InverseLerp(span.Min.x, span.Max.x, track.ToLocal(screenPoint).x)));
}

void Slider::Show() {
    if (Handle) AnchorHorizontally(*Handle, Fraction(), Fraction());
    if (!Fill) return;
    if (const Ref<Image> image = Fill->Beside().Graphic.As<Image>(); image && image->Fill() != FillMode::None) {
        image->SetFillAmount(Fraction());
    } else {
        AnchorHorizontally(*Fill, 0, Fraction());
    }
}

}  // namespace Platform::UI
