#include "analytics/performance/fps_monitor.h"

#include "analytics/server/tw_analytic_helper.h"

namespace TwPerformance {

using namespace Platform;

FpsMonitor::FpsMonitor() {
    Engine::Current().On(Phase::Input).Subscribe(this, &FpsMonitor::Measure);
}

void FpsMonitor::StartMeasurement(OnComplete onComplete, OnLowFps onLowFps) {
    window = Window{std::move(onComplete), std::move(onLowFps), pauseStartTime.value_or(Time::Unscaled())};
    Measure();
}

void FpsMonitor::Pause() {
    if (!pauseStartTime) pauseStartTime = Time::Unscaled();
}

void FpsMonitor::Resume() {
    if (pauseStartTime && window) window->totalPauseDuration += Time::Unscaled() - *pauseStartTime;
    pauseStartTime.reset();
}

void FpsMonitor::Measure() {
    if (!window || pauseStartTime) return;
    // Rounded to thousandths, or a sixtieth of a second would be reported as 59 frames.
    const float fps = std::round(1000 / Time::UnscaledDelta()) / 1000;
    window->minFps = std::min(window->minFps, fps);
    window->maxFps = std::max(window->maxFps, fps);
    ++window->totalFrameCount;

    const bool wasLow = std::exchange(isLowFpsTriggered, fps < targetFps);
    if (isLowFpsTriggered && !wasLow && window->OnLowFpsEvent) window->OnLowFpsEvent(fps);

    if (!window) return;
    const auto totalTime = static_cast<float>(Time::Unscaled() - window->startTime - window->totalPauseDuration);
    if (totalTime < measurementDuration) return;
    const Window done = *std::exchange(window, std::nullopt);
    done.OnMeasurementComplete(measurementDuration, done.minFps, done.maxFps,
                               static_cast<float>(done.totalFrameCount) / totalTime);
}

void PerformanceManager::StartMeasurement() {
    fpsMonitor.StartMeasurement(std::bind_front(&PerformanceManager::OnMeasurementComplete, this));
}

void PerformanceManager::OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps) {
    SendFpsDataAsync(duration, minFps, maxFps, avgFps);
    StartMeasurement();
}

void PerformanceManager::SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps) {
    const int playtime = _sendCounter++ * static_cast<int>(duration);
    Tallowick::Core::AnalyticsV2::Handlers::TwAnalyticHelper::Log(playtime, minFps, maxFps, avgFps);
}

void PerformanceManager::Cleanup() {
    fpsMonitor.StopMeasurement();
    _sendCounter = 1;
}

}  // namespace TwPerformance
