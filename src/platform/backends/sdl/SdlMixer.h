#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/VoiceTable.h"

struct Mix_Chunk;

namespace Platform {

// A mixer over SDL_mixer: one mixer channel per voice, all of them reserved for it. Clips
// become SDL_mixer chunks in the device's format the first time they play, and are kept
// (with their clips) for as long as the mixer lives. A clip whose samples are not made yet
// (a synthesized one, see AudioClip::CreateDeferred) is rendered and converted on the
// mixer's own thread, not in the frame; its channel starts at the first Advance after
// that, so such a sound starts late by the time it took (the frame's clock goes on).
// Positions and ends follow the same voice bookkeeping as the recording mixer, advanced
// with the frame time, so the game sees the same thing with and without a device.
//
// Without an audio device (or when another SdlMixer holds it) a warning is logged (by the
// constructor, or for a device opened in the background at the Advance that sees it fail)
// and the mixer goes on silently: every call still keeps the state.
class SdlMixer : public Mixer {
public:
    // Now: the constructor opens the device. InBackground: the mixer's thread opens it
    // while the game goes on; the mixer is silent until the first Advance after it is
    // open, which starts the sounds still playing from their beginning.
    enum class Opening { Now, InBackground };

    explicit SdlMixer(std::size_t voices = kDefaultVoices, Opening opening = Opening::Now);
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    ~SdlMixer() override;

    // The device opened (and the game has seen it open); false: silent, or still opening.
    bool deviceOpen() const { return open_; }
    // Waits for a device opening in the background to succeed or fail.
    void WaitForDevice();
    // The device's sample rate and channel count (0 when silent).
    int deviceSampleRate() const { return open_ ? deviceRate_ : 0; }
    int deviceChannels() const { return open_ ? deviceChannels_ : 0; }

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

    // Clips being made ready on the mixer's thread.
    bool preparing() const;

private:
    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;  // null: the clip could not be converted
    };

    // The clip's chunk; null when it cannot play or is still being prepared (`pending`).
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, bool* pending = nullptr);
    // The clip's samples in the device's format; empty with `problem` set when SDL cannot
    // convert them. Any thread (the warning is logged by StoreChunk, on the game's).
    std::vector<std::uint8_t> Convert(const AudioClip& clip, std::string& problem) const;
    void StoreChunk(const std::shared_ptr<const AudioClip>& clip, std::vector<std::uint8_t> bytes,
                    const std::string& problem);
    // Opens the device; the warning to log when it cannot. The mixer's thread may run it.
    std::string OpenDevice(std::size_t voices);
    // On the game's thread: the device open (or not, with the warning).
    void FinishOpening(const std::string& problem);
    // Whether the background opening has ended, finishing it if so.
    bool CheckOpening();
    // The preparing thread's loop, and taking what it finished (at Advance).
    void Prepare();
    void CollectPrepared();
    // Starts the voice's clip on its channel (looping or once).
    void StartChannel(const MixerVoice& voice);
    void ApplyVolume(const MixerVoice& voice);

    VoiceTable table_;
    float listenerVolume_ = 1;
    bool open_ = false;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    std::uint16_t deviceFormat_ = 0;
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    // Per channel: the device loops what it plays there.
    std::vector<bool> channelLoops_;
    // Per channel: the handle of the voice waiting for its clip to be prepared, or 0.
    std::vector<VoiceHandle> waiting_;
    bool playFailureLogged_ = false;

    struct Prepared {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;
        std::string problem;
    };
    mutable std::mutex prepareMutex_;
    std::condition_variable prepareWake_;
    std::deque<std::shared_ptr<const AudioClip>> toPrepare_;
    std::vector<Prepared> prepared_;
    std::unordered_set<const AudioClip*> inPreparation_;
    bool stopPreparing_ = false;
    bool opening_ = false;  // game thread: opening in the background, not yet seen
    bool opened_ = false;   // under prepareMutex_: the background opening has ended
    std::string openProblem_;
    std::thread preparer_;
};

}  // namespace Platform
