/*
 * Sorts frame costs into one-microsecond buckets and finds a percentile by adding them up from the
 * cheapest.
 */
#include "tools/playtest/frame_costs.h"

#include <algorithm>

namespace Playtest {

void FrameCosts::Add(std::chrono::nanoseconds cost) {
    const std::int64_t microseconds = std::chrono::ceil<std::chrono::microseconds>(cost).count();
    ++counts[std::min<std::int64_t>(microseconds, kMostMicroseconds)];
    ++total;
}

int FrameCosts::Percentile(int percent) const {
    int microseconds = 0;
    // For 95 percent of 200 frames it stops once 190 are counted.
    for (std::int64_t within = counts.front(); within * 100 < total * percent;) within += counts[++microseconds];
    return microseconds;
}

}  // namespace Playtest
