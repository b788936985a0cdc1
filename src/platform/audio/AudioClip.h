#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {

// A sound in memory: a name (for logs), a sample rate, one or two interleaved channels of
// float (-1..1) or 16-bit samples. Clips never change once made and are shared by
// pointer between players and mixers. A deferred clip knows its shape at once and makes
// its samples on their first use (a player without a sound device never needs them).
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    enum class Format { Float32, Int16 };

    // `samples` holds `channels` (1 or 2) interleaved values per frame. Throws
    // std::invalid_argument for another channel count, a sample rate that is not
    // positive, or a sample count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples);
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                   std::vector<std::int16_t> samples);

    // `frames` frames of float samples that `produce` returns when first asked for; it must
    // return frames x channels values (else std::logic_error at that first use). Throws
    // std::invalid_argument as Create does.
    static std::shared_ptr<const AudioClip> CreateDeferred(
        std::string name, int channels, int sampleRate, std::size_t frames,
        std::function<std::vector<float>()> produce);

    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    struct Deferred {};
    AudioClip(Deferred, std::string name, int channels, int sampleRate, std::size_t frames,
              std::function<std::vector<float>()> produce);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    Format format() const { return format_; }
    // Frames (samples per channel).
    std::size_t frameCount() const { return frames_; }
    // Seconds.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

    // The stored samples, interleaved; only the one of the clip's format is filled. A
    // deferred clip makes them here the first time (safe from any thread).
    const std::vector<float>& floatSamples() const {
        Make();
        return floatSamples_;
    }
    const std::vector<std::int16_t>& int16Samples() const {
        Make();
        return int16Samples_;
    }
    // The float samples as a copy; a deferred clip that has not made them yet renders them
    // for the caller without keeping them (a mixer that keeps its own converted copy).
    std::vector<float> FloatSamplesCopy() const;
    // Whether the samples exist yet (always, unless the clip is deferred and unused).
    bool samplesMade() const;

    // One sample as a float in -1..1, whatever the format.
    float Sample(std::size_t frame, int channel) const;
    // The largest absolute sample, 0 for silence.
    float Peak() const;

private:
    void CheckShape(std::size_t sampleCount);
    void Make() const;

    std::string name_;
    int channels_;
    int sampleRate_;
    Format format_;
    std::size_t frames_ = 0;
    mutable std::vector<float> floatSamples_;
    std::vector<std::int16_t> int16Samples_;
    // Deferred clips: what makes the samples (callable from any thread).
    mutable std::function<std::vector<float>()> produce_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{true};
};

}  // namespace Platform
