#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/date_time.h"

namespace Platform {

/// Game time, real time and the calendar. It moves only when it is advanced, so a test can drive it by hand.
class Clock {
public:
    /// The most game time that one frame may take, so that a stall does not become a leap.
    static constexpr double kLongestFrame = 1.0 / 3;

    explicit Clock(DateTime utcNow = {}) : utcNow(utcNow) {}

    /// Begins a frame that comes `realSeconds` after the last.
    void Advance(double realSeconds) {
        const double unscaled = std::min(realSeconds, kLongestFrame);
        unscaledDelta = static_cast<float>(unscaled);
        delta = static_cast<float>(unscaled * timeScale);
        gameTime += unscaled * timeScale;
        unscaledTime += unscaled;
        realTime += realSeconds;
        utcNow = utcNow + SpanOfSeconds(realSeconds);
        ++frame;
    }

    std::int64_t Frame() const { return frame; }
    double GameTime() const { return gameTime; }
    double UnscaledTime() const { return unscaledTime; }
    double RealTime() const { return realTime; }
    float Delta() const { return delta; }
    float UnscaledDelta() const { return unscaledDelta; }

    /// Game seconds to the real second, from the next frame on.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = std::max(scale, 0.0f); }

    DateTime UtcNow() const { return utcNow; }
    DateTime LocalNow() const { return utcNow + utcOffset; }
    TimeSpan UtcOffset() const { return utcOffset; }
    /// Sets the calendar, as the user of a phone can. No other time is affected.
    void SetCalendar(DateTime utc, TimeSpan localOffset = {}) {
        utcNow = utc;
        utcOffset = localOffset;
    }

private:
    std::int64_t frame = 0;
    double gameTime = 0;      ///< Seconds; capped per frame and scaled.
    double unscaledTime = 0;  ///< Seconds; capped per frame.
    double realTime = 0;      ///< Seconds since the start, stalls and pauses included.
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    DateTime utcNow;
    TimeSpan utcOffset{0};
};

}  // namespace Platform
