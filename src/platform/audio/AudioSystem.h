#pragma once

#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/core/Event.h"

namespace Platform {

class RecordingMixer;
class Runtime;

// The audio service of a runtime: the mixer every player plays through (a RecordingMixer
// until a front end installs a device mixer) and the listener volume. Made through the
// runtime that is current (as every engine service is), it advances the mixer once a
// frame, at render, with the frame's real time.
class AudioSystem {
public:
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // The service of `runtime` (made on first use).
    static AudioSystem& Of(Runtime& runtime);
    // The service of the current runtime.
    static AudioSystem& Current();

    Mixer& mixer() const { return *mixer_; }
    // The mixer if it is a recording one, else null.
    RecordingMixer* recordingMixer() const;
    // Installs `mixer` (null: a fresh RecordingMixer). The old mixer's sounds stop and go
    // with it; the listener volume carries over.
    void SetMixer(std::unique_ptr<Mixer> mixer);

    // 0..1, clamped. Applies at once to every sound that does not ignore it.
    float listenerVolume() const { return mixer_->listenerVolume(); }
    void SetListenerVolume(float volume) { mixer_->SetListenerVolume(volume); }

    // `seconds` of real time passed (called by the frame hook).
    void Advance(double seconds) { mixer_->Advance(seconds); }

private:
    std::unique_ptr<Mixer> mixer_;
    Runtime* runtime_ = nullptr;
    EventToken frameHook_ = 0;
};

}  // namespace Platform
