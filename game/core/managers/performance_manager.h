#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Keeps the screen awake, applies the frame-rate cap, and measures the frame rate twice a second.
class PerformanceManager : public SingletonBase<PerformanceManager> {
public:
    bool UseDynamicResolutionAndRenderScaleOptions = true;

    void OnCreate() override;
    void OnUpdate() override;

    void AdjustFramerate(int cap);
    int CurrentFPS() const { return m_CurrentFps; }

    /// Moves the estimate of the render scale that would reach the target rate: down quickly, and up slowly.
    void DetermineResolution();
    float CurrentRenderScale() const { return currentDynamicResolution; }

private:
    static constexpr double fpsMeasurePeriod = 0.5;

    int frameRateCap = 60;
    int m_FpsAccumulator = 0;    ///< Frames since the last measurement.
    double m_FpsNextPeriod = 0;  ///< Real seconds, like the next.
    double m_LastFrameTime = 0;
    int m_CurrentFps = 0;
    float currentDynamicResolutionFactor = 1;
    float currentDynamicResolution = 0;  ///< The factor in steps of 0.05.
    float previousRenderScale = -1;
};

/// A place in the scene's set of managers; it has no work of its own.
class ResourceManager : public SingletonBase<ResourceManager> {};

}  // namespace Tarnmoor
