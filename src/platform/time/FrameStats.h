#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

// Frame times of a run: for each frame the work it did (events, the runtime's frame,
// drawing) and the whole frame (start to the next start, waits included). Kept as
// histograms of fixed size, so a frame adds two counts and nothing is allocated however
// long the run is. Percentiles are read back to within 1 µs below 1 ms and to within 2 %
// above; the maxima are exact.
class FrameStats {
public:
    // A frame whose work took longer than this misses the display's next refresh at 60 Hz.
    static constexpr std::int64_t kSlowFrameMicros = 16700;

    struct Summary {
        long long frames = 0;
        std::int64_t workP50 = 0, workP99 = 0, workMax = 0;     // µs
        std::int64_t frameP50 = 0, frameP99 = 0, frameMax = 0;  // µs
        long long slowFrames = 0;  // frames whose work took over kSlowFrameMicros
        double peakRssMb = 0;      // the process's peak resident memory so far
    };

    // One frame: its work and its whole length, in microseconds (negative counts as 0).
    void Add(std::int64_t workMicros, std::int64_t frameMicros);

    long long frames() const { return frames_; }
    // The `fraction` (0..1) percentile of work or of whole frames, in µs; 0 with no frames.
    std::int64_t WorkPercentile(double fraction) const { return work_.Percentile(fraction); }
    std::int64_t FramePercentile(double fraction) const { return frame_.Percentile(fraction); }
    Summary Summarize() const;

    // One line for people: frames, the percentiles, slow frames and peak memory.
    static std::string Describe(const Summary& summary);

    // The process's peak resident memory in MB (10^6 bytes), 0 where it cannot be read.
    static double PeakRssMb();

private:
    // Counts by value: 1 µs buckets below kLinear, then kSteps buckets per doubling.
    class Histogram {
    public:
        void Add(std::int64_t micros);
        std::int64_t Percentile(double fraction) const;
        std::int64_t max() const { return max_; }

    private:
        static constexpr int kLinear = 1024;
        static constexpr int kSteps = 64;
        static constexpr int kOctaves = 26;  // up to 2^36 µs, about 19 hours
        static int Bucket(std::int64_t micros);
        static std::int64_t BucketTop(int bucket);
        std::array<std::uint32_t, kLinear + kSteps * kOctaves> counts_{};
        long long total_ = 0;
        std::int64_t max_ = 0;
    };

    Histogram work_;
    Histogram frame_;
    long long frames_ = 0;
    long long slow_ = 0;
};

}  // namespace Platform
