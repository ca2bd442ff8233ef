#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "foundation/tweening/update_service.h"
#include "platform/base/curve.h"

/// The framework's own tweens: a value driven from a start to an end over a duration on one of five clocks, once (a
/// tween, which may call back at its end) or for ever (a loop). Each runs as one job of `UpdateService`.
///
///     TweenUtil::TweenManual(job, false, 0.5f, [](int) { ... });
///     TweenUtil::Params args(TimeType::Real);
///     args.secDuration = 2;
///     args.timeModular = EaseUtil::BackOut;
///     const TweenUtil::Token token = TweenUtil::LoopManual(job, args);
///
/// tween_jobs.h has the ready-made tweens of positions, rotations, scales and colours.
namespace Tallowick::Util {

/// The clock a tween is measured on.
enum class TimeType : std::int32_t {
    Scale,         ///< Game time, which follows the time scale.
    Unscale,       ///< Game time without the time scale.
    FixedScale,    ///< Game time of the last physics step.
    FixedUnscale,  ///< Unscaled time of the last physics step.
    Real,          ///< Real time since the start, stalls and pauses included.
};

namespace TweenUtil {

/// Reads one clock, in seconds.
using Timer = double (*)();
/// Maps the share of the way gone to the share that is shown, as an ease or a curve does.
using RatioMap = std::function<float(float)>;
using DoneCallback = UpdateService::DoneCallback;

/// Names a started tween or loop; it stays safe to use after that has ended.
struct Token {
    Token(int value, TimeType typeTime, double secBegin) : Value(value), TypeTime(typeTime), SecBegin(secBegin) {}

    /// True while it runs.
    bool IsValid() const { return UpdateService::ContainsJob(Value); }
    /// Ends it where it stands, without its end value or its done-callback. False when it had ended already.
    bool Stop() const { return UpdateService::RemoveJob(Value); }

    int Value;          ///< Its key among the jobs of `UpdateService`.
    TimeType TypeTime;  ///< The clock it runs on.
    double SecBegin;    ///< When it began on that clock, in seconds.
};

/// When a tween begins and how it runs.
struct Params {
    /// Begins now on `timeType`'s clock.
    explicit Params(TimeType timeType);
    Params(TimeType timeType, double secBegin) : timeType(timeType), secBegin(secBegin) {}
    /// Begins now, or `secOffset` seconds from now, on the token's clock: for a tween that follows another.
    explicit Params(const Token& token, float secOffset = 0);
    /// Begins now on scaled game time: the timing of the short forms.
    static Params Now(bool isYoyo, double secDuration);

    Timer GetTimer() const;
    /// Begins now; returns a copy, for chaining.
    Params SetBeginNow();
    /// Maps the ratio through `curve`, which then lasts as many seconds as its last key's time.
    Params SetCurve(const Curve& curve);

    bool isYoyo = false;     ///< Goes to the end and back to the start within one duration.
    TimeType timeType;       ///< The clock.
    double secBegin;         ///< On that clock.
    double secDuration = 0;  ///< Seconds; of one period, for a loop.
    RatioMap timeModular;    ///< Applied last; none is the identity.
};

/// What a tween drives: it writes the value for a ratio, 0 at the start and 1 at the end, and the exact ends.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;
    /// The target has gone: the tween ends without writing.
    virtual bool IsInvalid() const = 0;
    /// `ratio` may lie outside 0 to 1, as an ease that overshoots or a begin in the future gives.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

/// Drives any value through a function of the value and the ratio. A pointer or a reference that is empty has gone.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = std::function<void(T, float)>;

    ManualJob(T to, Interpolate interpolate) : to(std::move(to)), interpolate(std::move(interpolate)) {}

    bool IsInvalid() const override {
        if constexpr (requires { to == nullptr; }) return to == nullptr;
        return false;
    }
    void Set(float ratio) override { interpolate(to, ratio); }
    void SetStart() override { Set(0); }
    void SetEnd() override { Set(1); }

private:
    T to;
    Interpolate interpolate;
};

/// Starts `job` as a tween, or as a loop, by the timing of `args`. A job that ends at once has called `doneCallback`
/// before this returns. Throws when `job` is null.
Token Start(bool isLoop, std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback = {});

/// A tween of `job` from now, on scaled game time.
Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback doneCallback = {});
Token TweenManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback = {});
/// A loop runs until it is stopped or its job turns invalid; only the latter calls `doneCallback`.
Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback doneCallback = {});
Token LoopManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback = {});

/// The manual job of `to` and `interpolate`. Throws when either is missing, `to` first.
template <class T>
std::shared_ptr<ITweenJob> MakeManualJob(T to, typename ManualJob<T>::Interpolate interpolate) {
    if constexpr (requires { to == nullptr; })
        if (to == nullptr) throw Error("TweenUtil : to is null");
    if (!interpolate) throw Error("TweenUtil : interpolate is null");
    return std::make_shared<ManualJob<T>>(std::move(to), std::move(interpolate));
}

/// Tweens `to` by calling `interpolate(to, ratio)`.
template <class T>
Token TweenManual(T to, Params args, std::type_identity_t<typename ManualJob<T>::Interpolate> interpolate,
                  DoneCallback doneCallback = {}) {
    return Start(false, MakeManualJob(std::move(to), std::move(interpolate)), std::move(args), std::move(doneCallback));
}
template <class T>
Token TweenManual(T to, bool isYoyo, float secDuration,
                  std::type_identity_t<typename ManualJob<T>::Interpolate> interpolate,
                  DoneCallback doneCallback = {}) {
    return Start(false, MakeManualJob(std::move(to), std::move(interpolate)), Params::Now(isYoyo, secDuration),
                 std::move(doneCallback));
}
template <class T>
Token LoopManual(T to, Params args, std::type_identity_t<typename ManualJob<T>::Interpolate> interpolate,
                 DoneCallback doneCallback = {}) {
    return Start(true, MakeManualJob(std::move(to), std::move(interpolate)), std::move(args), std::move(doneCallback));
}
template <class T>
Token LoopManual(T to, bool isYoyo, float secDuration,
                 std::type_identity_t<typename ManualJob<T>::Interpolate> interpolate, DoneCallback doneCallback = {}) {
    return Start(true, MakeManualJob(std::move(to), std::move(interpolate)), Params::Now(isYoyo, secDuration),
                 std::move(doneCallback));
}

}  // namespace TweenUtil
}  // namespace Tallowick::Util
