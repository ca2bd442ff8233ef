#pragma once

#include <list>
#include <typeindex>

#include "platform/animation/tween.h"
#include "platform/base/big_integer.h"
#include "platform/ui/text.h"
#include "uikit/currency/currency_effector.h"

namespace Platform {
class Camera;
}

namespace Tallowick::UI {

/// Base of an on-screen counter of a currency, over its number type `T`. A gain does not jump: icons fly in and the
/// number counts up as they arrive. The live counters of one class are refreshed together, at most once a frame and
/// always to the latest value; only the one enabled last animates, and the others show the new value at once.
///
/// A counter of a game's currency supplies the data source: its value, its change notice and the feedback.
template <class T>
class CurrencyHUDBaseOf : public Component {
public:
    /// The part of a gain counted in so far: a fraction for machine integers, whole for big ones.
    using Part = std::conditional_t<std::is_same_v<T, BigInteger>, BigInteger, float>;

    /// A gain that is counting up.
    struct ObtainInfo {
        Part Current{};  ///< Counted in so far.
        T Target{};      ///< The whole gain.
    };

    /// The fixed point of big-integer fractions.
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { _OnFirstFrame(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Refreshes every live counter of `counterClass` with `value`; `force` refreshes twice in a frame.
    static void RefreshAll(std::type_index counterClass, const T& value, bool force);
    /// The counter of that class that was enabled last, or none.
    static Ref<CurrencyHUDBaseOf> GetFocusedHUD(std::type_index counterClass);
    template <class Counter>
    static Ref<Counter> GetFocusedHUD() {
        return GetFocusedHUD(typeid(Counter)).template As<Counter>();
    }
    /// The live counters of that class in the order they were enabled.
    static std::vector<Ref<CurrencyHUDBaseOf>> GetHUDList(std::type_index counterClass);
    template <class Counter>
    static std::vector<Ref<Counter>> GetHUDList() {
        std::vector<Ref<Counter>> counters;
        for (const auto& counter : GetHUDList(typeid(Counter))) counters.push_back(counter.template As<Counter>());
        return counters;
    }

    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(const T& value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    /// The number shown: what is committed and what has counted in so far, never below 0.
    T DisplayedValue() const;

    void SetAbsorbPoint_FromUI(const Vec3& worldPosition) const;
    void SetSpreadPoint_FromUI(const Vec3& worldPosition) const;
    /// Bursts the icons from where `worldCamera` sees a point of the world, on the canvas of `uiCanvasRect`.
    void SetSpreadPoint_FromWorld(const Vec3& worldPos, const Camera& worldCamera,
                                  Platform::UI::RectTransform& uiCanvasRect) const;
    void SetIcon(const Asset<Sprite>& sprite);
    /// The flying icons show `sprite` at `size` instead of the counter's icon.
    void SetFxInfo(const Asset<Sprite>& sprite, Vec2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, Vec2(0)); }
    void SetFxCountInfo(int min, int max, float countPerValue);

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }
    int MinFxMaxCountPerObtain() const { return _minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _fxCountPerValue; }
    /// The icons that fly for a gain.
    int FxCountFor(const T& gain) const;

protected:
    /// The least seconds between two pulses of the icon, and between two of the phone.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void _OnCreated() {}
    virtual void _OnRemoved() = 0;
    virtual void _OnActivated() {}
    virtual void _OnDeactivated() {}
    virtual void _OnFirstFrame() = 0;
    /// An icon arrived, or a frame of counting up passed without icons.
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Has `callback` called with each new value of the currency, until `UnregistEvent`.
    virtual void RegistEvent(std::function<void(const T&)> callback) = 0;
    virtual void UnregistEvent() = 0;
    /// The number shown has changed.
    virtual void _ApplyValue_ForUI(const T& value) = 0;
    virtual T GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(const T& value) const;

private:
    /// The live counters of one class.
    struct HUDInfos {
        std::optional<std::int64_t> LastRefreshFrame;
        std::vector<Ref<CurrencyHUDBaseOf>> List;
        std::optional<T> LastValue;  ///< That of the last refresh.
        std::optional<T> Latest;     ///< Another that came after this frame's refresh, for the next frame.
    };
    struct Registry {
        std::map<std::type_index, HUDInfos> _hudDict;
    };
    static HUDInfos& InfosOf(std::type_index counterClass) { return Engine::Local<Registry>()._hudDict[counterClass]; }

    void OnRefresh(const T& value, bool useSkipAnim);
    void ApplyValue();
    void OnAbsorbParticle();
    Routine CountUp(typename std::list<ObtainInfo>::iterator entry);

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;   ///< The fewest icons for one gain.
    int _maxFxMaxCountPerObtain = 30;  ///< The most.
    float _fxCountPerValue = 0.8f;     ///< Icons for each unit gained.
    Ref<CurrencyEffector> _fx;
    Ref<Platform::UI::Image> _icon;
    Ref<Platform::UI::RectTransform> _iconAnim;  ///< What pulses when an icon arrives; may be none.
    Ref<Platform::UI::Text> _valueLabel;         ///< May be none.
    T _value{};                                  ///< What shows when no gain is counting up.
    double _lastAnimAt = 0, _lastHapticAt = 0;   ///< Game seconds.
    Asset<Sprite> _fxIcon;
    Vec2 _fxSize{0};
    std::list<ObtainInfo> _obtainInfos;  ///< Gains counting up, oldest first.
    Tween iconPulse;
};

using CurrencyHUDBase = CurrencyHUDBaseOf<std::int32_t>;
using CurrencyHUDBase_Long = CurrencyHUDBaseOf<std::int64_t>;
using CurrencyHUDBase_BigInt = CurrencyHUDBaseOf<BigInteger>;

extern template class CurrencyHUDBaseOf<std::int32_t>;
extern template class CurrencyHUDBaseOf<std::int64_t>;
extern template class CurrencyHUDBaseOf<BigInteger>;

}  // namespace Tallowick::UI
