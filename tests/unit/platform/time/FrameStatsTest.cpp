/*
 * Feeds pairs of work time and whole-frame time, in microseconds, to FrameStats and checks the
 * figures that come out. Add collects the samples; the percentile calls and Summarize read them,
 * and Describe turns a summary into one line of text. Percentiles of short times are exact and
 * those of long ones may come out slightly low, while the maximum stays exact. Peak memory is
 * separate from the samples and is compared with what Linux reports for the process.
 */
#include "platform/time/FrameStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using Platform::FrameStats;

TEST(FrameStats, NoFramesGiveZeros) {
    FrameStats stats;
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 0);
    EXPECT_EQ(s.workP50, 0);
    EXPECT_EQ(s.frameP99, 0);
    EXPECT_EQ(s.frameMax, 0);
    EXPECT_EQ(s.slowFrames, 0);
}

TEST(FrameStats, PercentilesBelowOneMillisecondAreExact) {
    FrameStats stats;
    // 1..100 µs of work; whole frames ten times as long.
    for (int i = 100; i >= 1; --i) stats.Add(i, i * 10);
    // The samples went in from longest to shortest, so rank decides and not arrival: the 50th of
    // 100 values is 50. A fraction of 0 gives the smallest sample.
    EXPECT_EQ(stats.WorkPercentile(0.5), 50);
    EXPECT_EQ(stats.WorkPercentile(0.99), 99);
    EXPECT_EQ(stats.WorkPercentile(1.0), 100);
    EXPECT_EQ(stats.WorkPercentile(0.0), 1);
    EXPECT_EQ(stats.FramePercentile(0.5), 500);
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 100);
    EXPECT_EQ(s.workMax, 100);
    EXPECT_EQ(s.frameMax, 1000);
}

TEST(FrameStats, LongFramesStayWithinTwoPercentAndTheMaximumIsExact) {
    struct Case {
        std::int64_t micros;
    };
    // Powers of two and their neighbours are tried, and one hour, 3600000000 µs, which is more
    // than a signed 32-bit integer holds.
    const std::vector<Case> cases = {{1024}, {1500}, {2047}, {2048}, {16700}, {16701},
                                     {250000}, {3600000000LL}};
    for (const Case& c : cases) {
        FrameStats stats;
        stats.Add(c.micros, c.micros);
        stats.Add(c.micros, c.micros);
        const std::int64_t p50 = stats.WorkPercentile(0.5);
        // The estimate may err downwards only: for 16700 a result from 16366 to 16700 passes.
        EXPECT_LE(p50, c.micros) << c.micros;
        EXPECT_GE(static_cast<double>(p50), 0.98 * static_cast<double>(c.micros)) << c.micros;
        EXPECT_EQ(stats.Summarize().workMax, c.micros);
    }
}

TEST(FrameStats, OnePercentOfSlowFramesShowsInP99AndTheCount) {
    FrameStats stats;
    // 20 of 1000 frames are slow, so the 990th in order falls among the 20000 µs samples. The
    // bound of 19600 is 20000 less two percent.
    for (int i = 0; i < 980; ++i) stats.Add(200, 16667);
    for (int i = 0; i < 20; ++i) stats.Add(20000, 21000);
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.workP50, 200);
    EXPECT_GE(s.workP99, 19600);
    EXPECT_EQ(s.workMax, 20000);
    EXPECT_EQ(s.slowFrames, 20);
    // A frame of exactly the limit is not slow.
    FrameStats edge;
    edge.Add(FrameStats::kSlowFrameMicros, FrameStats::kSlowFrameMicros);
    EXPECT_EQ(edge.Summarize().slowFrames, 0);
}

TEST(FrameStats, NegativeTimesCountAsZero) {
    FrameStats stats;
    stats.Add(-5, -5);
    EXPECT_EQ(stats.WorkPercentile(1.0), 0);
    EXPECT_EQ(stats.frames(), 1);
}

TEST(FrameStats, PeakMemoryAgreesWithTheKernelsHighWaterMark) {
    // Filling the block with ones touches its pages, so they count as resident memory; the
    // volatile read keeps the block in use.
    std::vector<char> block(16u << 20, 1);
    volatile char sink = block[block.size() / 2];
    (void)sink;
    const double peak = FrameStats::PeakRssMb();
    std::ifstream status("/proc/self/status");
    std::string line;
    double hwmKb = -1;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) hwmKb = std::stod(line.substr(6));
    }
    ASSERT_GT(hwmKb, 0);
    EXPECT_GT(peak, 16.0);
    // The kernel counts in units of 1024 bytes and PeakRssMb in millions of bytes: 20000 kB is
    // 20.48 MB.
    EXPECT_NEAR(peak, hwmKb * 1024.0 / 1e6, 1.0);
}

TEST(FrameStats, DescribeNamesEveryFigure) {
    FrameStats stats;
    stats.Add(120, 16667);
    FrameStats::Summary s = stats.Summarize();
    // A fixed value replaces the measured one so that the text can be compared.
    s.peakRssMb = 31.3;
    const std::string line = FrameStats::Describe(s);
    EXPECT_NE(line.find("1 frames"), std::string::npos) << line;
    EXPECT_NE(line.find("work p50 120 us"), std::string::npos) << line;
    EXPECT_NE(line.find("max 16667 us"), std::string::npos) << line;
    EXPECT_NE(line.find("0 over 16.7 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("peak memory 31.3 MB"), std::string::npos) << line;
}
