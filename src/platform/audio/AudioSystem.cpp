/*
 * Holds the mixer for a runtime and drives it from the render event of whichever runtime was
 * current at construction. With no current runtime no hook is added, so mixer time moves only
 * through direct Advance calls.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/RecordingMixer.h"
#include "platform/scene/Runtime.h"

namespace Platform {

AudioSystem::AudioSystem() : mixer_(std::make_unique<RecordingMixer>()) {
    if (!Runtime::HasCurrent()) return;
    runtime_ = &Runtime::Current();
    Runtime* runtime = runtime_;
    frameHook_ = runtime_->onRender().Add(
        [this, runtime] { Advance(runtime->clock().unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it must not outlive the service.
    if (runtime_ != nullptr) runtime_->onRender().Remove(frameHook_);
}

AudioSystem& AudioSystem::Of(Runtime& runtime) {
    return runtime.GetService<AudioSystem>();
}

AudioSystem& AudioSystem::Current() {
    return Of(Runtime::Current());
}

RecordingMixer* AudioSystem::recordingMixer() const {
    return dynamic_cast<RecordingMixer*>(mixer_.get());
}

void AudioSystem::SetMixer(std::unique_ptr<Mixer> mixer) {
    if (mixer == nullptr) mixer = std::make_unique<RecordingMixer>();
    // Read before the move assignment below destroys the old mixer.
    float listener = mixer_->listenerVolume();
    mixer_->StopAll();
    mixer_ = std::move(mixer);
    mixer_->SetListenerVolume(listener);
}

}  // namespace Platform
