/*
 * Holds immutable sound data in one of two sample formats and reads either as floats. The
 * constructor's argument type picks the format and fills the matching vector, leaving the other
 * empty. CheckShape then validates the shape and sets the frame count, throwing from the
 * constructor so that no malformed clip can exist.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                             std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<std::int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                             std::move(samples));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(Format::Float32),
      floatSamples_(std::move(samples)) {
    // Counts the member, since the parameter has already been moved from.
    CheckShape(floatSamples_.size());
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(Format::Int16),
      int16Samples_(std::move(samples)) {
    CheckShape(int16Samples_.size());
}

// The channel test comes first because the later modulo and division would fail on 0 channels. As
// an example, 6 samples in 2 channels make 3 frames, while 5 are rejected.
void AudioClip::CheckShape(std::size_t sampleCount) {
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                    " channels (1 or 2 expected)");
    }
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate " +
                                    std::to_string(sampleRate_) + " is not positive");
    }
    if (sampleCount % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(sampleCount) +
                                    " samples are not whole frames of " +
                                    std::to_string(channels_) + " channels");
    }
    frames_ = sampleCount / static_cast<std::size_t>(channels_);
}

// Frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7. `at` throws std::out_of_range past
// the end of the data, but `channel` itself is not checked and must be from 0 to channels() - 1.
float AudioClip::Sample(std::size_t frame, int channel) const {
    std::size_t index =
        frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
    if (format_ == Format::Float32) return floatSamples_.at(index);
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    return static_cast<float>(int16Samples_.at(index)) / 32768.0f;
}

float AudioClip::Peak() const {
    float peak = 0;
    // One of the two vectors is empty, so running both loops covers either format. Float samples
    // are not limited when stored, so the peak can exceed 1.
    for (float s : floatSamples_) peak = std::max(peak, std::fabs(s));
    for (std::int16_t s : int16Samples_) {
        peak = std::max(peak, std::fabs(static_cast<float>(s) / 32768.0f));
    }
    return peak;
}

}  // namespace Platform
