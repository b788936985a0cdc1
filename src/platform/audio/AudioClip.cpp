/*
 * Stores a sound's samples, given at construction or made on first use. The constructors pass
 * through CheckShape, which throws on a bad shape and sets frames_. A deferred clip starts with
 * ready_ false; Sample, Peak and the header's sample accessors call Make, which runs produce_ once
 * under made_ and then sets ready_. FloatSamplesCopy avoids Make, so an unused clip stays empty.
 * Clips are handed out as const, hence the mutable members.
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

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(
    std::string name, int channels, int sampleRate, std::size_t frames,
    std::function<std::vector<float>()> produce) {
    return std::make_shared<const AudioClip>(Deferred{}, std::move(name), channels, sampleRate,
                                             frames, std::move(produce));
}

AudioClip::AudioClip(Deferred, std::string name, int channels, int sampleRate,
                     std::size_t frames, std::function<std::vector<float>()> produce)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(Format::Float32),
      produce_(std::move(produce)),
      ready_(false) {
    if (!produce_) throw std::invalid_argument("audio clip \"" + name_ + "\": nothing makes its samples");
    // The promised frames stand in for a sample count: 100 stereo frames pass as 200 and divide
    // back to 100. A channel count other than 1 or 2 is thrown out by CheckShape.
    CheckShape(frames * static_cast<std::size_t>(channels_ == 2 ? 2 : 1));
}

void AudioClip::Make() const {
    // Clips built from samples have ready_ true from the start. The acquire pairs with the release
    // store below, so a thread that sees true also sees the filled floatSamples_.
    if (ready_.load(std::memory_order_acquire)) return;
    // Threads arriving together wait for one run. If it throws, the flag stays unset and the next
    // call tries again. produce_ must stay in place afterwards, since FloatSamplesCopy may be
    // calling it on another thread.
    std::call_once(made_, [this] {
        std::vector<float> samples = produce_();
        if (samples.size() != frames_ * static_cast<std::size_t>(channels_)) {
            throw std::logic_error("audio clip \"" + name_ + "\": made " +
                                   std::to_string(samples.size()) + " samples for " +
                                   std::to_string(frames_) + " frames");
        }
        floatSamples_ = std::move(samples);
        ready_.store(true, std::memory_order_release);
    });
}

std::vector<float> AudioClip::FloatSamplesCopy() const {
    if (samplesMade()) return floatSamples_;
    // Runs outside made_, so it can overlap Make; each such call pays for a full rendering.
    std::vector<float> samples = produce_();
    if (samples.size() != frames_ * static_cast<std::size_t>(channels_)) {
        throw std::logic_error("audio clip \"" + name_ + "\": made " +
                               std::to_string(samples.size()) + " samples for " +
                               std::to_string(frames_) + " frames");
    }
    return samples;
}

bool AudioClip::samplesMade() const {
    return ready_.load(std::memory_order_acquire);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(Format::Float32),
      floatSamples_(std::move(samples)) {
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

void AudioClip::CheckShape(std::size_t sampleCount) {
    // Has to come before the remainder and division below, which 0 channels would break.
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                    " channels (1 or 2 expected)");
    }
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate " +
                                    std::to_string(sampleRate_) + " is not positive");
    }
    // With 2 channels, 7 samples are refused and 6 give 3 frames; an empty vector passes with 0
    // frames.
    if (sampleCount % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(sampleCount) +
                                    " samples are not whole frames of " +
                                    std::to_string(channels_) + " channels");
    }
    frames_ = sampleCount / static_cast<std::size_t>(channels_);
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    Make();
    // Stereo frame 3, channel 1 is at 3 x 2 + 1 = 7; at() throws std::out_of_range past the end.
    std::size_t index =
        frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
    if (format_ == Format::Float32) return floatSamples_.at(index);
    return static_cast<float>(int16Samples_.at(index)) / 32768.0f;
}

float AudioClip::Peak() const {
    Make();
    float peak = 0;
    // At least one of the two vectors is empty. Float samples are not clamped, so the peak can
    // pass 1.
    for (float s : floatSamples_) peak = std::max(peak, std::fabs(s));
    for (std::int16_t s : int16Samples_) {
        peak = std::max(peak, std::fabs(static_cast<float>(s) / 32768.0f));
    }
    return peak;
}

}  // namespace Platform
