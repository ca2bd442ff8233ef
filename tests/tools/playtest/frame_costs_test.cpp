/*
 * Checks percentiles on no frames, then on 99 frames of 10 to 990 microseconds and one of an hour,
 * which leaves both unmoved.
 */
#include "tools/playtest/frame_costs.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

using namespace std::chrono_literals;

TEST(FrameCostsTest, PercentilesAreNotSwayedByAStall) {
    FrameCosts costs;
    EXPECT_EQ(costs.Percentile(50), 0);

    for (int frame = 1; frame < 100; ++frame) costs.Add(frame * 10us);
    costs.Add(1h);
    EXPECT_EQ(costs.Percentile(50), 500);
    EXPECT_EQ(costs.Percentile(99), 990);
}

}  // namespace
}  // namespace Playtest
