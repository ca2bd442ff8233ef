#include "platform/ad_services/test_ads.h"

namespace Platform {
namespace {

const RegisterComponent<TestAdCard> kTestAdCard;
const RegisterComponent<TestAdView> kTestAdView;

constexpr float kDpPerInch = 160;
constexpr float kExpandedSeconds = 2;

Vec2 ScreenInDp() {
    const Device& device = CurrentDevice();
    // A screen 1080 pixels wide at 480 dpi is 1080 * 160 / 480 = 360 dp wide. Without a known dpi,
    // pixels count as dp.
    return Vec2(device.ScreenSize) * (device.Dpi > 0 ? kDpPerInch / device.Dpi : 1);
}

/// In fractions of the screen.
Vec2 AnchorOf(AdViewPosition position) {
    const int place = static_cast<int>(position);
    // The remainder picks the column, so 0, 1 and 2 become 0, 0.5 and 1. This relies on the order
    // of the enum's values.
    return {static_cast<float>(place % 3) / 2, position < AdViewPosition::BottomLeft ? 1.f : 0.f};
}

}  // namespace

void TestAdCard::Describe(Fields& fields) {
    ServiceScreen::Describe(fields);
    fields("Duration", duration)("Ring", ring)("Countdown", countdown);
    fields("WhilePlaying", whilePlaying)("WhenFinished", whenFinished).Method("Click", this, &TestAdCard::Click);
}

Routine TestAdCard::Play() {
    // With 2.4 of 3 seconds left, the ring is 0.8 full and the text says 3. A duration of 0
    // finishes at once.
    for (float left = duration; left > 0; left -= Time::UnscaledDelta()) {
        ring->SetFillAmount(left / duration);
        countdown->SetText(fmt::to_string(std::ceil(left)));
        co_await NextFrame();
    }
    // Set before the event, so that a listener already finds the way out.
    isFinished = true;
    for (const Ref<SceneObject>& part : whilePlaying) part->SetActive(false);
    for (const Ref<SceneObject>& part : whenFinished) part->SetActive(true);
    Finished.Raise();
}

void TestAdView::Describe(Fields& fields) {
    fields("Scaler", scaler)("Frame", frame)("OtherSide", otherSide)("MaySpanScreen", maySpanScreen);
    fields.Method("Click", this, &TestAdView::Click);
}

void TestAdView::OnEnable() {
    otherSide->SetActive(false);
    OnUpdate();
}

void TestAdView::OnUpdate() {
    scaler->ReferenceSize = ScreenInDp();
    UI::RectTransform& rect = frame->GetRect();
    if (spansScreen && rect.Size().x != ScreenInDp().x) rect.SetSize({ScreenInDp().x, rect.Size().y});
}

void TestAdView::Place(AdViewPosition position, std::optional<float> width) {
    const Vec2 anchor = AnchorOf(position);
    UI::RectTransform& rect = frame->GetRect();
    rect.SetAnchors({anchor, anchor});
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(Vec2(0));
    if (width) rect.SetSize({*width, rect.Size().y});
    // Only the middle column can span, and a given width rules it out.
    spansScreen = maySpanScreen && !width && anchor.x == 0.5f;
}

void TestAdView::Click() {
    // Taps are ignored while the other side shows, so each expansion has one collapse.
    if (otherSide->IsActive()) return;
    otherSide->SetActive(true);
    Expanded.Raise();
    CallLater(kExpandedSeconds, [this] {
        otherSide->SetActive(false);
        Collapsed.Raise();
    });
}

}  // namespace Platform
