/*
 * Each frame the component turns the real time since its last update into a rate, works it into
 * the extremes and the ring, tells the listeners and writes the overlay line. `Init`, the
 * component and the static accessors share one `Status` held by the engine, so later settings
 * reach the running component, while its ring and its choice of line are fixed in `OnStart`.
 */
#include "foundation/debug/frame_helper.h"

namespace Tallowick::Util {
namespace {

/// Rounded to one decimal, halves to even, in the shortest form: "60", "59.5".
std::string OneDecimal(float value) {
    // 59.46 becomes 594.6, rounds to 595 and prints as "59.5".
    return fmt::format("{}", std::nearbyint(static_cast<double>(value) * 10) / 10);
}

}  // namespace

void FrameHelper::_Comp::OnStart() {
    const Status& state = State();
    _useAvg = state.useAvg && state.avgCount > 0;
    if (_useAvg) {
        _avgFpsList.assign(static_cast<std::size_t>(state.avgCount), 0);
        _avgIndex = 0;
        _sumFps = 0;
    }
}

void FrameHelper::_Comp::OnUpdate() {
    Status& state = State();
    const auto now = static_cast<float>(Time::Real());
    _temp = now - _prevRealtimeSinceStartup;
    _prevRealtimeSinceStartup = now;

    state.fps = 1 / _temp;
    state.maxFps = std::max(state.maxFps, state.fps);
    state.minFps = std::min(state.minFps, state.fps);

    // A ring is made only at the start, so a later `Init` that asks for an average does without one.
    if (state.useAvg && state.avgCount > 0 && !_avgFpsList.empty()) {
        // This slot holds the oldest rate, or 0 before the ring has filled; swapping it in the sum
        // saves adding up the whole ring each frame.
        float& oldest = _avgFpsList[static_cast<std::size_t>(_avgIndex)];
        _sumFps -= oldest;
        oldest = state.fps;
        _sumFps += state.fps;
        // Divides by the full size even while slots are empty: ten frames at 60 in a ring of 30
        // give 20, which is why `validAvgFps` waits for the first full round.
        state.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
        if (++_avgIndex == static_cast<int>(_avgFpsList.size())) {
            _avgIndex = 0;
            // The first frame counts the whole start-up, so the extremes start over once the ring is full.
            if (!state.validAvgFps) {
                Clear();
                state.validAvgFps = true;
                // The first full average becomes the baseline, so the check below raises nothing
                // for it.
                state.oldAvgFps = state.avgFps;
            }
        }
        // Compared with the last value raised, not the last frame's, so slow drift adds up: from
        // 60, 59.4 stays quiet and 58.9 is raised.
        if (state.validAvgFps && std::abs(state.oldAvgFps - state.avgFps) >= 1) {
            state.oldAvgFps = state.avgFps;
            state.onChangeFrameAction.Raise(state.avgFps);
        }
    }

    if (!state.printer) return;
    if (!state.visible) {
        state.printer->SetLog({});
    } else if (_useAvg) {
        state.printer->SetLog(fmt::format("MIN: {},  MAX: {},  AVG: {}", OneDecimal(state.minFps),
                                          OneDecimal(state.maxFps), OneDecimal(state.avgFps)));
    } else {
        state.printer->SetLog(fmt::format("MIN: {},  MAX: {},  FPS: {}", OneDecimal(state.minFps),
                                          OneDecimal(state.maxFps), OneDecimal(state.fps)));
    }
}

void FrameHelper::Init(bool useAvg, int avgCount) {
    Status& state = State();
    state.useAvg = useAvg;
    state.avgCount = avgCount;
    if (state.comp) return;
    state.printer = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    const Ref<SceneObject> object = CurrentScene().Create("[FrameHelper]");
    // `comp` is still empty here, so a later `Init` tries again, and asking for the same key gives
    // it the same overlay line.
    if (!object) {
        Log::Error("[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
        return;
    }
    object->KeepAcrossScenes();
    state.comp = object->AddComponent<_Comp>();
    if (!state.comp) Log::Error("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
}

void FrameHelper::Clear() {
    Status& state = State();
    state.fps = 0;
    state.maxFps = 0;
    // The lowest reads 300 until a slower frame comes.
    state.minFps = 300;
}

Subscription FrameHelper::AddOnChangeFrameListener(Ref<const Referable> owner, std::function<void(float)> listener) {
    return State().onChangeFrameAction.Subscribe(owner, std::move(listener));
}

}  // namespace Tallowick::Util
