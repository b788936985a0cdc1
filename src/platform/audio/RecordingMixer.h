#pragma once

#include <deque>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerLogEntry.h"
#include "platform/audio/MixerVoice.h"
#include "platform/audio/VoiceTable.h"

namespace Platform {

// A mixer without a device: it keeps the whole state of every voice and a log of what
// happened (starts, ends, stops, pauses, volume and mute changes), which tests and the
// headless front end read. Calls that change nothing are not logged. The log is a ring of
// the latest `logLimit` entries: the oldest go as new ones come, so a long headless run
// keeps a fixed amount. Tests read what a few seconds of play log, far below the default.
class RecordingMixer : public Mixer {
public:
    static constexpr std::size_t kDefaultLogLimit = 4096;

    explicit RecordingMixer(std::size_t voices = kDefaultVoices);

    std::size_t voiceCount() const override { return table_.voiceCount(); }
    std::size_t activeVoiceCount() const override { return table_.activeCount(); }
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceHandle voice) override;
    void StopAll() override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void SetMuted(VoiceHandle voice, bool muted) override;
    void SetLoop(VoiceHandle voice, bool loop) override;
    void SetIgnoreListenerVolume(VoiceHandle voice, bool ignore) override;
    bool IsActive(VoiceHandle voice) const override { return table_.Find(voice) != nullptr; }
    bool IsPaused(VoiceHandle voice) const override;
    double Position(VoiceHandle voice) const override;
    float EffectiveVolume(VoiceHandle voice) const override;
    float listenerVolume() const override { return listenerVolume_; }
    void SetListenerVolume(float volume) override;
    void Advance(double seconds) override;

    // Mixer time: the sum of every Advance.
    double time() const { return time_; }
    // The sounds playing or paused, in voice order.
    std::vector<MixerVoice> voices() const;
    const MixerVoice* FindVoice(VoiceHandle voice) const { return table_.Find(voice); }

    const std::deque<MixerLogEntry>& log() const { return log_; }
    // The log entries of one kind, oldest first.
    std::vector<MixerLogEntry> Entries(MixerLogEntry::Kind kind) const;
    void ClearLog() { log_.clear(); }
    std::size_t logLimit() const { return logLimit_; }
    void SetLogLimit(std::size_t limit);

private:
    void Record(MixerLogEntry::Kind kind, const MixerVoice& voice);
    void Append(MixerLogEntry entry);

    VoiceTable table_;
    float listenerVolume_ = 1;
    double time_ = 0;
    std::deque<MixerLogEntry> log_;
    std::size_t logLimit_ = kDefaultLogLimit;
};

}  // namespace Platform
