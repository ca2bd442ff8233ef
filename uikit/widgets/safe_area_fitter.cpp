/*
 * Turns the device's safe area into fractions of the screen and sets them as an element's anchors.
 * The first fitter to update in a frame refreshes the shared reading, and the others reuse it. Two
 * stamps decide the rest: a fitter anchors only if the shared area has changed since it last did
 * so.
 */
#include "uikit/widgets/safe_area_fitter.h"

namespace Tallowick::UI::Util {
namespace {

const RegisterComponent<SafeAreaFitter> kSafeAreaFitter;

/// What all fitters share: the screen as they last read it, once a frame.
struct SharedArea {
    double stampUpdate = -1, stampCalc = -1;
    // Starts at zero, so the first reading of a real screen counts as a change and works out the
    // ratios.
    Rect safeArea{Vec2(0), Vec2(0)};
    Vec2 screen{0};
    Vec2 ratioMin{0}, ratioMax{1};
};

}  // namespace

void SafeAreaFitter::OnLateUpdate() {
    SharedArea& shared = Engine::Local<SharedArea>();
    const double stamp = Time::Unscaled();
    if (stamp > shared.stampUpdate) {
        shared.stampUpdate = stamp;
        const Rect safeArea = CurrentDevice().SafeArea();
        const Vec2 screen(CurrentDevice().ScreenSize);
        if (safeArea.Min != shared.safeArea.Min || safeArea.Max != shared.safeArea.Max || screen != shared.screen) {
            shared.safeArea = safeArea;
            shared.screen = screen;
            shared.stampCalc = stamp;
            shared.ratioMin = safeArea.Min / screen;
            shared.ratioMax = safeArea.Max / screen;
        }
    }
    // A fitter created later still has -1 here, so it anchors on its first update even though the
    // screen has not changed.
    if (stampSet >= shared.stampCalc) return;
    stampSet = stamp;
    Apply(shared.ratioMin, shared.ratioMax);
}

void SafeAreaFitter::Apply(Vec2 ratioMin, Vec2 ratioMax) {
    Rect anchors;
    if (!isOuter) {
        // On a screen 2000 high with a safe area from 100 to 1900, the ratios are 0.05 and 0.95.
        // Top alone gives a height from 0 to 0.95, and Vertical 0.05 to 0.95.
        anchors = {{Has(AreaType::Left) ? ratioMin.x : 0, Has(AreaType::Bottom) ? ratioMin.y : 0},
                   {Has(AreaType::Right) ? ratioMax.x : 1, Has(AreaType::Top) ? ratioMax.y : 1}};
    } else {
        // The strip beyond the safe area on the side that is asked for, or the safe span when both are.
        const auto span = [](bool low, bool high, float min, float max) {
            // With the same ratios, an outer fitter for Top covers 0.95 to 1, and one for Bottom 0
            // to 0.05.
            if (low && high) return Vec2(min, max);
            if (low) return Vec2(0, min);
            if (high) return Vec2(max, 1);
            return Vec2(0, 1);
        };
        const Vec2 across = span(Has(AreaType::Left), Has(AreaType::Right), ratioMin.x, ratioMax.x);
        const Vec2 along = span(Has(AreaType::Bottom), Has(AreaType::Top), ratioMin.y, ratioMax.y);
        // Each span holds the low and high end of one axis, so they are regrouped into a lower and
        // an upper corner.
        anchors = {{across.x, along.x}, {across.y, along.y}};
    }
    GetRect().SetAnchors(anchors);
}

}  // namespace Tallowick::UI::Util
