#pragma once

#include <cstddef>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"

namespace Platform {

// Plays clips on a fixed number of voices. Each Play starts one sound and returns its
// handle; the other calls name the sound by that handle and do nothing once it has ended
// (or was stopped, or lost its voice). The listener volume (0..1) scales every sound that
// does not ignore it. Time passes only through Advance, called once a frame with the real
// time of the frame: a sound started since the last Advance starts counting at the next
// one, as if it began at the end of the frame that asked for it.
class Mixer {
public:
    static constexpr std::size_t kDefaultVoices = 32;

    virtual ~Mixer() = default;

    virtual std::size_t voiceCount() const = 0;
    // Sounds playing or paused.
    virtual std::size_t activeVoiceCount() const = 0;

    // Starts `clip` from its beginning on a free voice; when none is free, the oldest
    // sound that does not loop gives up its voice. Returns 0 (nothing plays) for a null or
    // empty clip, or when every voice holds a looping sound.
    virtual VoiceHandle Play(std::shared_ptr<const AudioClip> clip,
                             const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void StopAll() = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void SetMuted(VoiceHandle voice, bool muted) = 0;
    // A sound that stops looping plays on to the end of its clip.
    virtual void SetLoop(VoiceHandle voice, bool loop) = 0;
    virtual void SetIgnoreListenerVolume(VoiceHandle voice, bool ignore) = 0;

    // Playing or paused (not ended, stopped or replaced).
    virtual bool IsActive(VoiceHandle voice) const = 0;
    virtual bool IsPaused(VoiceHandle voice) const = 0;
    // Seconds into the clip; 0 once the sound is gone.
    virtual double Position(VoiceHandle voice) const = 0;
    // What the sound is heard at now; 0 once it is gone.
    virtual float EffectiveVolume(VoiceHandle voice) const = 0;

    virtual float listenerVolume() const = 0;
    virtual void SetListenerVolume(float volume) = 0;

    // `seconds` of real time passed.
    virtual void Advance(double seconds) = 0;
};

}  // namespace Platform
