// The frame-time summary of the window's MG_TRACE_FRAMES aid: nearest-rank quantiles, so one long frame
// among many shows as the worst and not in the median.

#include "platform/frontend/frame_stats.h"

#include <gtest/gtest.h>

namespace eng::window {
namespace {

TEST(FrameStats, QuantilesAreNearestRankInMilliseconds) {
    FrameStats stats;
    EXPECT_EQ(
        stats.summary(),
        "frames: 0 drawn; interval ms median 0.0, p95 0.0, max 0.0; paint ms median 0.0, p95 0.0, max 0.0; "
        "0 paints over 16.7 ms");
    for (int i = 0; i < 19; ++i) stats.add(1.0 / 60, 0.002);
    stats.add(0.120, 0.100);  // one stutter
    EXPECT_EQ(stats.count(), 20u);
    EXPECT_EQ(
        stats.summary(),
        "frames: 20 drawn; interval ms median 16.7, p95 16.7, max 120.0; paint ms median 2.0, p95 2.0, max "
        "100.0; 1 paints over 16.7 ms");
    EXPECT_DOUBLE_EQ(FrameStats::at({0.003, 0.001, 0.002}, 0.5), 2);
    EXPECT_DOUBLE_EQ(FrameStats::at({0.003, 0.001, 0.002}, 0), 1);
}

}  // namespace
}  // namespace eng::window
