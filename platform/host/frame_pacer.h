#pragma once

#include <algorithm>
#include <chrono>

namespace Platform {

/// Says when each frame is due. A frame that wakes a little late does not delay the next, and a slow one is not
/// made up for with a rush.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FramePacer(TimePoint start) : due(start) {}

    /// When the frame after the one that has ended `now` should begin.
    TimePoint NextFrame(TimePoint now, int framesPerSecond) {
        return due = std::max(now, due + TimePoint::duration(std::chrono::seconds(1)) / framesPerSecond);
    }

private:
    TimePoint due;
};

}  // namespace Platform
