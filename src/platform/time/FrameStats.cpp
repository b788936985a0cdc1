/*
 * Collects frame times in two histograms, one for work and one for whole frames, and reads
 * percentiles back from the bucket counts. Add feeds both histograms and the frame counters,
 * Summarize gathers the figures together with the process's peak memory, and Describe formats them
 * as a line of text. Bucket and BucketTop must stay inverse to each other, since Percentile turns
 * a bucket's index back into a time.
 */
#include "platform/time/FrameStats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>

namespace Platform {

int FrameStats::Histogram::Bucket(std::int64_t micros) {
    if (micros < kLinear) return static_cast<int>(micros);
    const auto value = static_cast<std::uint64_t>(micros);
    // kLinear is 2^10: octave 0 holds 1024..2047, each split into kSteps equal steps.
    const int octave = std::bit_width(value) - 11;
    // Values past the last octave share the final bucket, so the index stays inside counts_.
    if (octave >= kOctaves) return kLinear + kSteps * kOctaves - 1;
    // The shift leaves the leading bit and the six bits below it, and the mask drops the leading
    // one. For 3000 the octave is 1, 3000 >> 5 is 93, the step is 29 and the bucket 1024 + 64 + 29
    // = 1117.
    const int step = static_cast<int>((value >> (octave + 10 - 6)) & (kSteps - 1));
    return kLinear + octave * kSteps + step;
}

std::int64_t FrameStats::Histogram::BucketTop(int bucket) {
    if (bucket < kLinear) return bucket;
    const int octave = (bucket - kLinear) / kSteps;
    const int step = (bucket - kLinear) % kSteps;
    const std::int64_t base = std::int64_t{kLinear} << octave;
    const std::int64_t width = base / kSteps;
    // The highest value the bucket holds: for bucket 1117 the base is 2048 and the width 32,
    // giving 2048 + 32 * 30 - 1 = 3007.
    return base + width * (step + 1) - 1;
}

void FrameStats::Histogram::Add(std::int64_t micros) {
    if (micros < 0) micros = 0;
    ++counts_[static_cast<std::size_t>(Bucket(micros))];
    ++total_;
    max_ = std::max(max_, micros);
}

std::int64_t FrameStats::Histogram::Percentile(double fraction) const {
    if (total_ == 0) return 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // The smallest value with at least that share of the frames at or below it.
    const auto rank = std::max<long long>(
        1, static_cast<long long>(std::ceil(fraction * static_cast<double>(total_))));
    // The rank counts from 1: the 0.5 percentile of 5 frames looks for the third smallest.
    long long seen = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        seen += counts_[i];
        // A bucket's top can exceed every recorded value. With a single frame of 3000 the top is
        // 3007, and the bound by max_ brings it back to 3000.
        if (seen >= rank) return std::min(BucketTop(static_cast<int>(i)), max_);
    }
    return max_;
}

void FrameStats::Add(std::int64_t workMicros, std::int64_t frameMicros) {
    work_.Add(workMicros);
    frame_.Add(frameMicros);
    ++frames_;
    // Judged by work alone, so a frame that is long because it waited is not counted as slow.
    if (workMicros > kSlowFrameMicros) ++slow_;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary summary;
    summary.frames = frames_;
    summary.workP50 = work_.Percentile(0.5);
    summary.workP99 = work_.Percentile(0.99);
    summary.workMax = work_.max();
    summary.frameP50 = frame_.Percentile(0.5);
    summary.frameP99 = frame_.Percentile(0.99);
    summary.frameMax = frame_.max();
    summary.slowFrames = slow_;
    summary.peakRssMb = PeakRssMb();
    return summary;
}

std::string FrameStats::Describe(const Summary& s) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "frame stats: %lld frames; work p50 %lld us, p99 %lld us, max %lld us; "
                  "whole frame p50 %lld us, p99 %lld us, max %lld us; %lld over 16.7 ms; "
                  "peak memory %.1f MB",
                  s.frames, static_cast<long long>(s.workP50), static_cast<long long>(s.workP99),
                  static_cast<long long>(s.workMax), static_cast<long long>(s.frameP50),
                  static_cast<long long>(s.frameP99), static_cast<long long>(s.frameMax),
                  s.slowFrames, s.peakRssMb);
    return text;
}

double FrameStats::PeakRssMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux reports kilobytes (1024 bytes).
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
}

}  // namespace Platform
