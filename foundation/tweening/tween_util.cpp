#include "foundation/tweening/tween_util.h"

#include <array>
#include <cmath>

namespace Tallowick::Util::TweenUtil {
namespace {

/// The clocks, by `TimeType`.
constexpr std::array<Timer, 5> TIME = {&Time::Now, &Time::Unscaled, &Time::FixedNow, &Time::FixedUnscaled, &Time::Real};

float Yoyo(float t) {
    return 1 - std::abs(2 * t - 1);
}

/// The share of the current period, 0 at each period's start; negative before the first. A period without length is
/// always at its start.
float Repeat(double t, double length) {
    if (!(length > 0) || !std::isfinite(length)) return 0;
    return static_cast<float>(std::fmod(t, length) / length);
}

/// Turns time into ratios for one job: once through its duration, or round and round.
class TweenJob final : public IUpdateJob {
public:
    TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, Params args)
        : isLoop(isLoop), job(std::move(job)), args(std::move(args)) {}

    bool Step() override {
        double now = 0;
        if (!getTime) {
            if (!args.timeModular) args.timeModular = [](float t) { return t; };
            getTime = args.GetTimer();
            now = args.secBegin;  // the clock is not read, so the first write is always that of the start
            secDone = args.secBegin + args.secDuration;
        } else {
            now = getTime();
        }
        return isLoop ? StepLoop(now) : StepTween(now);
    }

private:
    bool StepTween(double now) {
        if (job->IsInvalid()) return false;
        if (now < secDone) {
            const auto ratio = static_cast<float>((now - args.secBegin) / args.secDuration);
            job->Set(args.timeModular(args.isYoyo ? Yoyo(ratio) : ratio));
            return true;
        }
        // At the end, and also when the times are not numbers, so that such a tween still ends.
        if (args.isYoyo) {
            job->SetStart();
        } else {
            job->SetEnd();
        }
        return false;
    }

    bool StepLoop(double now) {
        if (job->IsInvalid()) return false;
        const float ratio = Repeat(now - args.secBegin, args.secDuration);
        job->Set(args.timeModular(args.isYoyo ? Yoyo(ratio) : ratio));
        return true;
    }

    bool isLoop;
    std::shared_ptr<ITweenJob> job;
    Params args;
    Timer getTime = nullptr;  ///< Set at the first step.
    double secDone = 0;       ///< When a tween ends, on its clock.
};

}  // namespace

Params::Params(TimeType timeType) : Params(timeType, TIME[static_cast<std::size_t>(timeType)]()) {}

Params::Params(const Token& token, float secOffset) : Params(token.TypeTime) {
    secBegin += secOffset;
}

Params Params::Now(bool isYoyo, double secDuration) {
    Params args(TimeType::Scale);
    args.isYoyo = isYoyo;
    args.secDuration = secDuration;
    return args;
}

Timer Params::GetTimer() const {
    return TIME[static_cast<std::size_t>(timeType)];
}

Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

Params Params::SetCurve(const Curve& curve) {
    timeModular = [curve](float t) { return curve.Evaluate(t); };
    secDuration = curve.Keys().empty() ? 0 : curve.Keys().back().Time;
    return *this;
}

Token Start(bool isLoop, std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback) {
    if (!job) throw Error("TweenUtil : job is null");
    const TimeType timeType = args.timeType;
    const double secBegin = args.secBegin;
    const int key = UpdateService::AddJob(std::make_shared<TweenJob>(isLoop, std::move(job), std::move(args)),
                                          std::move(doneCallback));
    return {key, timeType, secBegin};
}

Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback doneCallback) {
    return Start(false, std::move(job), Params::Now(isYoyo, secDuration), std::move(doneCallback));
}

Token TweenManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback) {
    return Start(false, std::move(job), std::move(args), std::move(doneCallback));
}

Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback doneCallback) {
    return Start(true, std::move(job), Params::Now(isYoyo, secDuration), std::move(doneCallback));
}

Token LoopManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback) {
    return Start(true, std::move(job), std::move(args), std::move(doneCallback));
}

}  // namespace Tallowick::Util::TweenUtil
