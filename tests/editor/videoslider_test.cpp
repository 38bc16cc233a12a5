// The video panel's progress caption, thumb and seek figures.
#include "editor/VideoSlider.h"

#include <gtest/gtest.h>

TEST(VideoProgress, PercentThumbAndSeek)
{
    EXPECT_EQ(progressPercent(0, 1000), 0);
    EXPECT_EQ(progressPercent(500, 0), 0);
    EXPECT_EQ(progressPercent(505, 1000), 51);
    EXPECT_EQ(progressPercent(1000, 1000), 100);
    EXPECT_EQ(progressPercent(1200, 1000), 0);
    EXPECT_EQ(progressPercent(-5, 1000), 0);
    EXPECT_EQ(thumbLeftFor(50, 109, 9), 50);
    EXPECT_EQ(thumbLeftFor(100, 109, 9), 100);

    const SeekValues half = seekValues(50, 109, 9, 8000);
    EXPECT_EQ(half.position, 4000);
    EXPECT_EQ(half.percent, 50);
    EXPECT_EQ(seekValues(1, 109, 9, 8000).position, 0);       // q exactly 1: the start
    EXPECT_EQ(seekValues(99, 109, 9, 8000).position, 7920);
    EXPECT_EQ(seekValues(120, 109, 9, 8000).position, 8000);   // never past the end
    // A 63-pixel video: the slider is exactly as wide as its thumb.
    const SeekValues none = seekValues(1, 9, 9, 8000);
    EXPECT_EQ(none.position, 0);
    EXPECT_EQ(none.percent, 0);
    EXPECT_EQ(seekValues(1, 5, 9, 8000).position, 0);
}
