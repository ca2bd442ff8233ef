#pragma once

#include <chrono>
#include <vector>

namespace Playtest {

/// A histogram of what frames cost, to the microsecond. It takes the same memory however long the run is.
class FrameCosts {
public:
    void Add(std::chrono::nanoseconds cost);
    /// The microseconds that `percent` of the frames stayed within; 0 without frames.
    int Percentile(int percent) const;

private:
    static constexpr int kMostMicroseconds = 100'000;  ///< A slower frame counts as this.

    std::vector<std::int64_t> counts = std::vector<std::int64_t>(kMostMicroseconds + 1);
    std::int64_t total = 0;
};

}  // namespace Playtest
