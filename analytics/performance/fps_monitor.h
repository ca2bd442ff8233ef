#pragma once

#include "foundation/common.h"

namespace TwPerformance {

/// Measures the frame rate over one window of unpaused play.
class FpsMonitor : public Platform::Referable {
public:
    using OnComplete = std::function<void(float duration, float minFps, float maxFps, float avgFps)>;
    using OnLowFps = std::function<void(float fps)>;

    static constexpr float measurementDuration = 100;  ///< Seconds.
    static constexpr float targetFps = 20;

    FpsMonitor();

    /// Begins a window with this frame. `onLowFps` is called each time the rate falls below the target.
    void StartMeasurement(OnComplete onComplete, OnLowFps onLowFps = {});
    void StopMeasurement() { window.reset(); }
    void Pause();
    void Resume();

private:
    struct Window {
        OnComplete OnMeasurementComplete;
        OnLowFps OnLowFpsEvent;
        double startTime = 0;           ///< Unscaled seconds.
        double totalPauseDuration = 0;  ///< Seconds paused since the start, which the window does not count.
        int totalFrameCount = 0;
        float minFps = std::numeric_limits<float>::max();
        float maxFps = std::numeric_limits<float>::lowest();
    };

    void Measure();

    std::optional<Window> window;
    std::optional<double> pauseStartTime;  ///< Unscaled seconds, while paused.
    bool isLowFpsTriggered = false;
};

/// Measures one window after the other, and makes each a row for the collection server.
class PerformanceManager {
public:
    static PerformanceManager& Instance() { return Platform::Engine::Local<PerformanceManager>(); }

    void StartMeasurement();
    /// Reports the window and begins the next.
    void OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps);
    void Pause() { fpsMonitor.Pause(); }
    void Resume() { fpsMonitor.Resume(); }
    /// Reports one window.
    void SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps);
    /// Stops measuring, and counts the windows from the start again.
    void Cleanup();

private:
    FpsMonitor fpsMonitor;
    int _sendCounter = 1;  ///< The number of the next window to report.
};

}  // namespace TwPerformance
