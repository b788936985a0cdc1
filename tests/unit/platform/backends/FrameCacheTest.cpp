#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backends/sdl/FrameCache.h"

using namespace Platform;

TEST(FrameCache, DropsEntriesUnusedForItsKeepFrames) {
    FrameCache<std::string, int> cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    EXPECT_EQ(cache.EndFrame(), 0u);  // frame 0: both used
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_NE(cache.Find("a"), nullptr);
        EXPECT_EQ(cache.EndFrame(), 0u) << frame;  // b unused for 1, then 2 frames: kept
    }
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.EndFrame(), 1u);  // b unused for 3 frames: dropped
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(cache.size(), 1u);
    // Replacing a value keeps one entry, used now.
    cache.Insert("a", 5);
    EXPECT_EQ(*cache.Find("a"), 5);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(FrameCache, DroppedValuesAreDestroyed) {
    auto counter = std::make_shared<int>(0);
    {
        FrameCache<int, std::shared_ptr<int>> cache(0);
        cache.Insert(1, counter);
        EXPECT_EQ(counter.use_count(), 2);
        EXPECT_EQ(cache.EndFrame(), 1u);  // keep 0: gone at the end of the frame it was used
        EXPECT_EQ(counter.use_count(), 1);
        cache.Insert(2, counter);
    }
    EXPECT_EQ(counter.use_count(), 1);  // and with the cache
}
