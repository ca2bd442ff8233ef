/*
 * Measures the frame rate over set periods, passes the cap to the device, and picks a stepped
 * resolution factor from how far the measured rate falls short of the target.
 */
#include "game/core/managers/performance_manager.h"

#include "platform/base/text_format.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<PerformanceManager> kPerformanceManager;
const RegisterComponent<ResourceManager> kResourceManager;

}  // namespace

void PerformanceManager::OnCreate() {
    CurrentDevice().KeepAwake = true;
    m_LastFrameTime = Time::Real();
    m_FpsNextPeriod = m_LastFrameTime + fpsMeasurePeriod;
}

void PerformanceManager::OnUpdate() {
    ++m_FpsAccumulator;
    const double now = Time::Real();
    // The second test keeps the division below from a span of zero.
    if (now <= m_FpsNextPeriod || now == m_LastFrameTime) return;
    const auto measured = static_cast<int>(std::ceil(m_FpsAccumulator / (now - m_LastFrameTime)));
    m_CurrentFps = std::min(measured, CurrentDevice().TargetFrameRate);
    m_FpsAccumulator = 0;
    // Steps from the planned time, not from `now`, so a late frame doesn't shift the later
    // periods.
    m_FpsNextPeriod += fpsMeasurePeriod;
    m_LastFrameTime = now;
}

void PerformanceManager::AdjustFramerate(int cap) {
    frameRateCap = cap;
    CurrentDevice().TargetFrameRate = frameRateCap;
}

void PerformanceManager::DetermineResolution() {
    if (CurrentDevice().Kind == RuntimePlatform::Editor) return;
    // With a target of 60, a rate of 54 gives 0.85, 56 gives 0.9, 58 gives 0.95 and 59 gives 1.
    const auto fallsShort = [&](double headroom) { return m_CurrentFps * headroom < CurrentDevice().TargetFrameRate; };
    const float target = fallsShort(1.1) ? 0.85f : fallsShort(1.07) ? 0.9f : fallsShort(1.03) ? 0.95f : 1;

    float& factor = currentDynamicResolutionFactor;
    // Falls ten times as fast as it recovers.
    factor = Lerp(factor, target, Time::Delta() * (target < factor ? 0.5f : 0.05f));
    // The easing only nears 1, so the last bit is snapped.
    if (factor >= 0.99f) factor = 1;
    // Rounds up to steps of 0.05: 0.87 becomes 0.9.
    currentDynamicResolution = std::ceil(factor * 20) / 20;
    if (std::exchange(previousRenderScale, currentDynamicResolution) != currentDynamicResolution) {
        Log::Info("PerformanceManager.DetermineResolution: {}", ToText(currentDynamicResolution));
    }
}

}  // namespace Tarnmoor
