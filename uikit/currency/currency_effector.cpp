/*
 * Flies pooled icons in two stages, a burst and then an absorb, each icon moved by a routine of
 * its own. Play starts PlayRoutine, which has LayOut choose free icons and plan their paths, then
 * starts Spread for each, waits, and starts Absorb for each. The pool and the used mark on its
 * icons are shared by all plays: the mark keeps a second play from taking an icon in flight, and
 * its loss tells a routine to stop.
 */
#include "uikit/currency/currency_effector.h"

#include "foundation/numbers/math_util.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<CurrencyEffector> kCurrencyEffector;

/// The range of the turn from one icon of a burst to the next, in radians, so that they fan out unevenly.
constexpr float kMinAngleStep = kPi / 10, kMaxAngleStep = 0.225f * kPi;

}  // namespace

void CurrencyEffector::Describe(Fields& fields) {
    fields("_autoInitOnStart", _autoInitOnStart)("_particleCount", _particleCount)("_autoGenerate", _autoGenerate);
    fields("_autoGenerateCount", _autoGenerateCount)("_autoGenerateMaxCount", _autoGenerateMaxCount);
    fields("_particleOrigin", _particleOrigin)("_particleList", _particleList);
    fields("_spread_MinDistance", _spread_MinDistance)("_spread_MaxDistance", _spread_MaxDistance);
    fields("_spread_MinTimeLength", _spread_MinTimeLength)("_spread_MaxTimeLength", _spread_MaxTimeLength);
    fields("_spread_StartScale", _spread_StartScale)("_spread_EndScale", _spread_EndScale);
    fields("_spread_FinishWaitTime", _spread_FinishWaitTime);
    fields("_spread_MoveCurve", _spread_MoveCurve)("_spread_ScaleCurve", _spread_ScaleCurve);
    fields("_spread_CenterPoint", _spread_CenterPoint);
    fields("_absorb_MinTimeLength", _absorb_MinTimeLength)("_absorb_MaxTimeLength", _absorb_MaxTimeLength);
    fields("_absorb_EndScale", _absorb_EndScale);
    fields("_absorb_MoveCurve", _absorb_MoveCurve)("_absorb_ScaleCurve", _absorb_ScaleCurve);
    fields("_absorb_CenterPoint", _absorb_CenterPoint);
}

// Without this, the pool holds only the icons set in the list until Init is called or a play grows
// it.
void CurrencyEffector::OnStart() {
    if (_autoInitOnStart) Init();
}

void CurrencyEffector::Init() {
    if (!_particleOrigin) return;
    // Lost icons are dropped first, as they would otherwise count towards the size. A later call
    // only tops up: 30 icons left of 100 get 70 new ones.
    std::erase_if(_particleList, [](const Ref<CurrencyParticle>& icon) { return !icon; });
    while (PoolSize() < _particleCount) _particleList.push_back(Clone());
}

void CurrencyEffector::HideAllParticle() {
    // Comes first, since a play still waiting between its stages would otherwise send off icons
    // that are already parked.
    StopAllRoutines();
    for (int i = 0; i < PoolSize(); ++i) {
        if (!_particleList[i]) {
            Log::Warning("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !", Name(), i);
        } else {
            _particleList[i]->Init();
        }
    }
}

void CurrencyEffector::Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            std::function<void()> onFinishAbsorb, std::optional<Vec3> spreadPoint) {
    if (count <= 0) return;
    // This moves the point itself, so later plays without a point of their own start there too.
    if (spreadPoint) SetSpreadPoint_FromUI(*spreadPoint);
    StartRoutine(PlayRoutine(iconSprite, iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

void CurrencyEffector::MovePoint(const Ref<Platform::UI::RectTransform>& point, const Vec3& worldPosition) {
    if (!point) return;
    point->GetTransform().SetPosition(worldPosition);
    // Read back after the move, to keep the new x and y while the depth is set flat on the
    // parent's plane.
    Vec3 local = point->GetTransform().LocalPosition();
    point->GetTransform().SetLocalPosition({local.x, local.y, 0});
}

// With no target the answer is this rectangle's own origin, so the play still goes on.
Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<Platform::UI::RectTransform>& target) const {
    if (!target) {
        Log::Error("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return Vec2(0);
    }
    // The icons hang from this rectangle's pivot, so their anchored positions are points of its own space.
    const Vec3 centre(target->WorldRect().Center(), target->Position().z);
    return Vec2(GetTransform().InverseTransformPoint(centre));
}

Ref<CurrencyParticle> CurrencyEffector::Clone() {
    const Ref<CurrencyParticle> icon = _particleOrigin.Instantiate(Object());
    // A template that is kept inactive still gives active icons.
    icon->SetActive(true);
    icon->Init();
    return icon;
}

CurrencyEffector::Layout CurrencyEffector::LayOut(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count) {
    // With no size, all anchors in this rectangle fall on its pivot, so an icon's anchored
    // position does not depend on its anchors.
    GetRect().SetSize(Vec2(0));
    Layout layout;
    layout.angle = Random::Range(0.0f, 360.0f);
    const int poolSize = PoolSize();
    Place(layout, count, 0, poolSize, _lastUsedPartialIndex + 1, iconSprite, iconSize);

    const int missing = count - static_cast<int>(layout.infos.size());
    // When the pool may not grow, the play goes on with the icons it found, which may be none.
    if (missing <= 0 || !_autoGenerate || poolSize >= _autoGenerateMaxCount || !_particleOrigin) return layout;
    const int step = std::max(_autoGenerateCount, 1);
    // Rounds up to whole steps and then keeps to the maximum. With 60 missing and a step of 50,
    // the pool should grow by 100; at 250 of 300 icons it grows by 50, and the play stays 10
    // short.
    const int growth = std::min((missing + step - 1) / step * step, _autoGenerateMaxCount - poolSize);
    for (int i = 0; i < growth; ++i) _particleList.push_back(Clone());
    // The old icons have all been looked at, so only the new ones are searched, and the fan goes
    // on from the last angle.
    Place(layout, count, poolSize, PoolSize(), poolSize, iconSprite, iconSize);
    return layout;
}

void CurrencyEffector::Place(Layout& layout, int count, int first, int last, int start, const Asset<Sprite>& iconSprite,
                             Vec2 iconSize) {
    // Both points are read once here, so moving them later does not bend the paths of icons
    // already placed.
    const Vec2 centre = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vec2 absorbPoint = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    const int span = last - first;
    for (int examined = 0; examined < span && std::ssize(layout.infos) < count; ++examined) {
        // Goes round the range once: for 0 to 100 with a start of 98, it visits 98, 99, 0, 1 and
        // so on. `start` must not be below `first`, or the remainder could be negative. An empty
        // range never gets this far.
        const int index = first + ((start - first) % span + examined) % span;
        // Icons that are passed over count as well, so the next play starts its search behind
        // them.
        _lastUsedPartialIndex = index;
        const Ref<CurrencyParticle>& icon = _particleList[index];
        if (!icon || icon->IsUsed()) continue;

        // A step is between 18 and 40.5 degrees, so a full turn takes 9 to 20 icons.
        layout.angle += Random::Range(kMinAngleStep, kMaxAngleStep);
        const float distance = Random::Range(_spread_MinDistance, _spread_MaxDistance);
        const Vec2 end = centre + distance * Vec2(std::cos(layout.angle), std::sin(layout.angle));
        const float spreadTime = MathUtil::Lerp_Percent_Between_A_and_B(
            _spread_MinDistance, _spread_MaxDistance, distance, _spread_MinTimeLength, _spread_MaxTimeLength);
        const float absorbDistance = glm::distance(end, absorbPoint);
        layout.longestSpread = std::max(layout.longestSpread, spreadTime);
        layout.minAbsorbDist = std::min(layout.minAbsorbDist, absorbDistance);
        layout.maxAbsorbDist = std::max(layout.maxAbsorbDist, absorbDistance);

        // Without a sprite, the icon keeps the picture and size it has.
        if (iconSprite) {
            icon->SetIconSprite(iconSprite);
            icon->SetSizeDelta(iconSize);
        }
        icon->SetAnchoredPosition(centre);
        icon->SetLocalScale(Vec3(0));
        icon->SetAlpha(0);
        // Marked while the play is being laid out, before any routine moves it, so that no other
        // play can choose it. Scale and alpha stay 0 until Spread shows it.
        icon->SetUsed(true);
        layout.infos.push_back({icon, end, spreadTime, absorbDistance, absorbPoint});
    }
}

// The arguments are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine CurrencyEffector::PlayRoutine(Asset<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                      std::function<void()> onFinishAbsorb) {
    const Layout layout = LayOut(iconSprite, iconSize, count);
    if (layout.infos.empty()) {
        // Both callbacks come even when no icon was free, so a caller that waits for them is not
        // left hanging.
        if (onPlayAbsorb) onPlayAbsorb(0, 0);
        if (onFinishAbsorb) onFinishAbsorb();
        co_return;
    }
    for (const SpreadInfo& info : layout.infos)
        StartRoutine(Spread(info.Partial, info.SpreadEndPoint, info.SpraedTimeLength));
    // Icons with shorter bursts rest at their end points until the slowest is there.
    co_await Seconds(layout.longestSpread);
    if (_spread_FinishWaitTime > 0) co_await Seconds(_spread_FinishWaitTime);

    float shortest = std::numeric_limits<float>::max(), longest = 0;
    for (const SpreadInfo& info : layout.infos) {
        // The nearest icon flies shortest, so that they arrive one after another.
        const float time = MathUtil::Lerp_Percent_Between_A_and_B(
            layout.minAbsorbDist, layout.maxAbsorbDist, info.AbsorbDist, _absorb_MinTimeLength, _absorb_MaxTimeLength);
        shortest = std::min(shortest, time);
        longest = std::max(longest, time);
        StartRoutine(Absorb(info.Partial, info.AbosrbEndPoint, time));
    }
    if (onPlayAbsorb) onPlayAbsorb(shortest, longest);
    // Waits for the set maximum, not for `longest`, so the finish comes after the same delay in
    // every play.
    if (_absorb_MaxTimeLength > 0) co_await Seconds(_absorb_MaxTimeLength);
    if (onFinishAbsorb) onFinishAbsorb();
}

Routine CurrencyEffector::Spread(Ref<CurrencyParticle> icon, Vec2 end, float time) {
    const Vec2 start = icon->AnchoredPosition();
    icon->SetLocalScale(Vec3(_spread_StartScale));
    icon->SetAlpha(1);
    // A time of 0 skips the loop and the division; the icon then shows at the spread point and
    // does not move.
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The icon may have been destroyed or parked during the wait, so it is checked before each
        // use.
        if (!icon || !icon->IsUsed()) co_return;
        const float t = elapsed / time;
        // The curve's result is clamped, so a curve that rises above 1 cannot carry the icon past
        // its end.
        icon->SetAnchoredPosition(start + (end - start) * Clamp01(_spread_MoveCurve.Evaluate(t)));
        icon->SetLocalScale(Vec3(_spread_StartScale +
                                 Clamp01(_spread_ScaleCurve.Evaluate(t)) * (_spread_EndScale - _spread_StartScale)));
    }
}

Routine CurrencyEffector::Absorb(Ref<CurrencyParticle> icon, Vec2 end, float time) {
    // Starts from where the icon really is, so there is no jump if its burst ended a little short.
    const Vec2 start = icon->AnchoredPosition();
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (!icon || !icon->IsUsed()) co_return;
        const float t = elapsed / time;
        icon->SetAnchoredPosition(start + (end - start) * Clamp01(_absorb_MoveCurve.Evaluate(t)));
        // The scale sets out from the burst's end scale, so that the two stages join.
        icon->SetLocalScale(
            Vec3(_spread_EndScale + Clamp01(_absorb_ScaleCurve.Evaluate(t)) * (_absorb_EndScale - _spread_EndScale)));
    }
    if (!icon) co_return;
    // Parked before the event, so that listeners find the icon's flight finished. An icon
    // withdrawn in flight left the loop above and raises nothing.
    icon->Init();
    _onAbsorbPartial.Raise();
}

}  // namespace Tallowick::UI
