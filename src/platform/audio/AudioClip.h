#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A sound in memory: a name (for logs), a sample rate, one or two interleaved channels of
// float (-1..1) or 16-bit samples. Clips never change once made and are shared by
// pointer between players and mixers.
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

    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    Format format() const { return format_; }
    // Frames (samples per channel).
    std::size_t frameCount() const { return frames_; }
    // Seconds.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

    // The stored samples, interleaved; only the one of the clip's format is filled.
    const std::vector<float>& floatSamples() const { return floatSamples_; }
    const std::vector<std::int16_t>& int16Samples() const { return int16Samples_; }

    // One sample as a float in -1..1, whatever the format.
    float Sample(std::size_t frame, int channel) const;
    // The largest absolute sample, 0 for silence.
    float Peak() const;

private:
    void CheckShape(std::size_t sampleCount);

    std::string name_;
    int channels_;
    int sampleRate_;
    Format format_;
    std::size_t frames_ = 0;
    std::vector<float> floatSamples_;
    std::vector<std::int16_t> int16Samples_;
};

}  // namespace Platform
