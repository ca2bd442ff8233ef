/*
 * Counts a currency up on screen from two amounts: `_value`, which is committed, and
 * `_obtainInfos`, the gains still under way. A change notice passes through `RefreshAll`, which
 * lets one refresh per class and frame through to the listed counters' `OnRefresh`. That sets the
 * number at once or starts a `CountUp` routine, and both end in `ApplyValue`, which shows
 * `DisplayedValue`. The list, last value and pending value are shared by all counters of one
 * dynamic class, and a counter is listed from `OnEnable` to `OnDisable`.
 */
#include "uikit/currency/currency_hud_base.h"

#include "platform/animation/tweens.h"
#include "platform/render/camera.h"

namespace Tallowick::UI {
namespace {

template <class T>
constexpr bool IsBig = std::is_same_v<T, BigInteger>;

/// Seconds that a gain takes to count up, at the least.
constexpr float kCountUpTime = 0.25f;

/// Rounds half to even, as money shown must not drift up.
template <class T>
T RoundedSum(const T& value, float parts) {
    // Both sides are widened before adding, as a float skips whole numbers above 16,777,216. With
    // 100 committed, parts of 2.5 show 102 and parts of 3.5 show 104.
    return static_cast<T>(std::nearbyint(static_cast<long double>(value) + static_cast<long double>(parts)));
}

/// What is left of a fixed-point product of a big integer, cut toward zero.
BigInteger Fraction(const BigInteger& whole, double fraction, int factor) {
    // Multiplies before it divides, or small amounts would vanish: 7 at 0.25 is 7 * 2500 / 10000 =
    // 1. A fraction below 1 / `factor` gives 0.
    return whole * static_cast<std::int64_t>(std::trunc(fraction * factor)) / factor;
}

}  // namespace

template <class T>
void CurrencyHUDBaseOf<T>::Describe(Fields& fields) {
    fields("_useAbsorbFx", _useAbsorbFx)("_minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
    fields("_maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain)("_fxCountPerValue", _fxCountPerValue);
    fields("_fx", _fx)("_icon", _icon)("_iconAnim", _iconAnim)("_valueLabel", _valueLabel);
}

template <class T>
void CurrencyHUDBaseOf<T>::OnCreate() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Subscribe(this, &CurrencyHUDBaseOf::OnAbsorbParticle);
    }
    _OnCreated();
}

template <class T>
void CurrencyHUDBaseOf<T>::OnEnable() {
    const std::type_index counterClass = typeid(*this);
    InfosOf(counterClass).List.push_back(this);
    // The callback holds the class, not this counter, and refreshes the whole list. With three
    // counters enabled, one change may arrive three times in a frame; the first call does the work
    // and `RefreshAll` drops the repeats.
    RegistEvent([counterClass](const T& value) { RefreshAll(counterClass, value, false); });
    OnRefresh(GetCurrencyValue_FromUserData(), true);
    _OnActivated();
}

template <class T>
void CurrencyHUDBaseOf<T>::OnUpdate() {
    // A value that came after the refresh of its frame is shown in the next.
    HUDInfos& infos = InfosOf(typeid(*this));
    if (infos.Latest && infos.LastRefreshFrame != Time::Frame()) {
        // The exchange moves the value into a temporary first, because `RefreshAll` takes a
        // reference and resets `Latest` before it hands the value on. It also leaves nothing
        // pending for the other counters' updates in this frame.
        RefreshAll(typeid(*this), *std::exchange(infos.Latest, std::nullopt), false);
    }
}

template <class T>
void CurrencyHUDBaseOf<T>::OnDisable() {
    _OnDeactivated();
    // If this was the last in the list, the counter enabled before it becomes the focused one and
    // animates the next gain.
    std::erase(InfosOf(typeid(*this)).List, Ref<CurrencyHUDBaseOf>(this));
    UnregistEvent();
}

template <class T>
void CurrencyHUDBaseOf<T>::OnDestroy() {
    if (_fx) _fx->OnAbsorbParticle().UnsubscribeAll(this);
    _obtainInfos.clear();
    _OnRemoved();
}

// `force` skips the check for the frame but still records it, so a plain refresh later in the same
// frame waits.
template <class T>
void CurrencyHUDBaseOf<T>::RefreshAll(std::type_index counterClass, const T& value, bool force) {
    HUDInfos& infos = InfosOf(counterClass);
    const std::int64_t frame = Time::Frame();
    if (!force && infos.LastRefreshFrame == frame) {
        // Every counter hears the same notice; only a different value waits for the next frame.
        infos.Latest = value == infos.LastValue ? std::nullopt : std::optional(value);
        return;
    }
    infos.LastRefreshFrame = frame;
    infos.LastValue = value;
    infos.Latest.reset();
    bool isFocused = true;
    // Walks from the counter enabled last, so the first live one found takes the `isFocused` flag
    // and animates; the rest get `useSkipAnim` true. Empty references are passed over without
    // using the flag up.
    for (auto counter = infos.List.rbegin(); counter != infos.List.rend(); ++counter) {
        if (!*counter) continue;
        (*counter)->OnRefresh(value, !std::exchange(isFocused, false));
    }
}

template <class T>
Ref<CurrencyHUDBaseOf<T>> CurrencyHUDBaseOf<T>::GetFocusedHUD(std::type_index counterClass) {
    const std::vector<Ref<CurrencyHUDBaseOf>>& list = InfosOf(counterClass).List;
    return list.empty() ? nullptr : list.back();
}

template <class T>
std::vector<Ref<CurrencyHUDBaseOf<T>>> CurrencyHUDBaseOf<T>::GetHUDList(std::type_index counterClass) {
    return InfosOf(counterClass).List;
}

template <class T>
T CurrencyHUDBaseOf<T>::DisplayedValue() const {
    Part parts{};
    for (const ObtainInfo& info : _obtainInfos) parts += info.Current;
    T shown;
    if constexpr (IsBig<T>) {
        shown = _value + parts;
    } else {
        shown = RoundedSum(_value, parts);
    }
    // A loss is taken from `_value` at once, which can push it below 0 while a gain is still
    // counting. From 10 with a gain of 50 under way, a drop to 5 makes `_value` -45; the number
    // stays at 0 until more than 45 has counted in, then ends at 5.
    return shown < 0 ? T{} : shown;
}

template <class T>
void CurrencyHUDBaseOf<T>::SetAbsorbPoint_FromUI(const Vec3& worldPosition) const {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

template <class T>
void CurrencyHUDBaseOf<T>::SetSpreadPoint_FromUI(const Vec3& worldPosition) const {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

template <class T>
void CurrencyHUDBaseOf<T>::SetSpreadPoint_FromWorld(const Vec3& worldPos, const Camera& worldCamera,
                                                    Platform::UI::RectTransform& uiCanvasRect) const {
    const Vec3 screen = worldCamera.WorldToScreenPoint(worldPos);
    const Vec2 screenSize(CurrentDevice().ScreenSize);
    const Vec2 canvas = uiCanvasRect.Size();
    const Vec3 origin = uiCanvasRect.Position();
    const float scale = uiCanvasRect.GetTransform().LocalScale().x;
    // The screen point becomes a share of the screen, then an offset from the canvas middle, so
    // the rectangle's position has to be its middle. At x 1440 of 1920 on a canvas 1000 wide, that
    // is 750 - 500 = 250, times the scale. The x scale serves both axes.
    const Vec2 onCanvas = (Vec2(screen) / screenSize * canvas - canvas * 0.5f) * scale;
    SetSpreadPoint_FromUI({origin.x + onCanvas.x, origin.y + onCanvas.y, origin.z});
}

template <class T>
void CurrencyHUDBaseOf<T>::SetIcon(const Asset<Sprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

template <class T>
void CurrencyHUDBaseOf<T>::SetFxInfo(const Asset<Sprite>& sprite, Vec2 size) {
    _fxIcon = sprite;
    _fxSize = size;
}

template <class T>
void CurrencyHUDBaseOf<T>::SetFxCountInfo(int min, int max, float countPerValue) {
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

// Machine integers round the count and big ones cut it: at 0.8 icons a unit, a gain of 2 gives 2
// icons for the former and 1 for the latter. The minimum wins if it exceeds the maximum.
template <class T>
int CurrencyHUDBaseOf<T>::FxCountFor(const T& gain) const {
    if constexpr (IsBig<T>) {
        const BigInteger count = Fraction(gain, _fxCountPerValue, BIG_INTEGER_CALC_FACTOR);
        // Compared while still a big integer, so that the cast to int below never meets a count
        // above the maximum.
        if (count > _maxFxMaxCountPerObtain) return std::max(_minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
        return std::max(_minFxMaxCountPerObtain, static_cast<int>(count));
    } else {
        const double count = std::nearbyint(static_cast<double>(_fxCountPerValue) * static_cast<double>(gain));
        return static_cast<int>(
            std::max<double>(_minFxMaxCountPerObtain, std::min<double>(count, _maxFxMaxCountPerObtain)));
    }
}

template <class T>
void CurrencyHUDBaseOf<T>::PlayIconAnim() {
    if (!_iconAnim) return;
    iconPulse.Kill();
    // Each pulse starts from scale 1, whatever scale the killed one had reached; otherwise quick
    // arrivals could add up.
    _iconAnim->GetTransform().SetLocalScale(Vec3(1));
    iconPulse = Tweens::PunchScale(_iconAnim->GetTransform(), Vec3(0.25f), 0.2f, 4);
}

template <class T>
std::string CurrencyHUDBaseOf<T>::ValueToString(const T& value) const {
    if constexpr (IsBig<T>) {
        return value.str();
    } else {
        return fmt::to_string(value);
    }
}

template <class T>
void CurrencyHUDBaseOf<T>::OnRefresh(const T& value, bool useSkipAnim) {
    if (useSkipAnim) {
        // The routines hold iterators into `_obtainInfos`, so they must stop before the list is
        // cleared.
        StopAllRoutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        return ApplyValue();
    }
    // Compares with where the number will end, not with what it shows, so a gain under way is not
    // counted twice. With 100 committed and 20 counting, a new value of 150 is a gain of 30.
    T target = _value;
    for (const ObtainInfo& info : _obtainInfos) target += info.Target;
    const T gain = value - target;
    if (gain > 0 && Object().IsActiveInHierarchy()) {
        _obtainInfos.push_back({Part{}, gain});
        // A list keeps this iterator valid while other gains are added or finish before it.
        StartRoutine(CountUp(std::prev(_obtainInfos.end())));
    } else {
        // A loss, or a gain that nobody sees, counts at once; the gains under way go on.
        _value += gain;
        ApplyValue();
    }
}

template <class T>
void CurrencyHUDBaseOf<T>::ApplyValue() {
    const T shown = DisplayedValue();
    if (_valueLabel) _valueLabel->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

template <class T>
void CurrencyHUDBaseOf<T>::OnAbsorbParticle() {
    const double now = Time::Now();
    // Pulse and haptic keep separate clocks, so a burst of arrivals is thinned for each by its own
    // interval, while the hook below hears every call.
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

template <class T>
Routine CurrencyHUDBaseOf<T>::CountUp(typename std::list<ObtainInfo>::iterator entry) {
    const T gain = entry->Target;
    const int iconCount = FxCountFor(gain);
    // Icons that fly; a gain too small for a single icon counts up at once, as one without an effect does.
    const bool isFlying = _useAbsorbFx && _fx && iconCount >= 1;
    /// Shared with the effect's callback, which may come after this routine has ended.
    struct Arrival {
        bool isWaiting = true;
        float waitTime = 0;
        float countUpTime = kCountUpTime;
    };
    const auto arrival = std::make_shared<Arrival>();
    if (isFlying) {
        Asset<Sprite> sprite = _fxIcon;
        Vec2 size = _fxSize;
        if (!sprite && _icon) {
            sprite = _icon->GetSprite();
            size = _icon->GetRect().Size();
        }
        _fx->Play(sprite, sprite ? size : Vec2(0), iconCount, [arrival](float minAbsorbTime, float maxAbsorbTime) {
            arrival->waitTime = minAbsorbTime;
            arrival->isWaiting = false;
            // The count lasts from the first arrival to the last, but no less than `kCountUpTime`,
            // which also keeps the divisor below above 0. Arrivals from 0.6 to 1.4 seconds mean a
            // wait of 0.6 and a count of 0.8.
            arrival->countUpTime = std::max(arrival->countUpTime, maxAbsorbTime - minAbsorbTime);
        });
        const auto hasSetOff = [&arrival] { return !arrival->isWaiting; };
        co_await Until(hasSetOff);
        // The counting starts when the first icon arrives.
        if (arrival->waitTime > 0) co_await Seconds(arrival->waitTime);
    }
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (_useAbsorbFx && !isFlying) OnAbsorbParticle();
        if (elapsed >= arrival->countUpTime) break;
        if constexpr (IsBig<T>) {
            entry->Current = Fraction(gain, elapsed / arrival->countUpTime, BIG_INTEGER_CALC_FACTOR);
        } else {
            entry->Current = elapsed / arrival->countUpTime * static_cast<float>(gain);
        }
        ApplyValue();
    }
    // Commits the exact gain, making up for what the fractions cut off. The entry must go before
    // `ApplyValue`, or its counted part would show on top of the committed gain.
    _value += gain;
    _obtainInfos.erase(entry);
    ApplyValue();
}

// The member bodies are visible only here, so a further number type needs a line here and an
// `extern` one in the header.
template class CurrencyHUDBaseOf<std::int32_t>;
template class CurrencyHUDBaseOf<std::int64_t>;
template class CurrencyHUDBaseOf<BigInteger>;

}  // namespace Tallowick::UI
