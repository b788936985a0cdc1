/*
 * Drives mixer voices on behalf of a component. `main_` is the handle of the clip's voice, 0 when
 * there is none, and `oneShots_` holds the handles of the overlapping sounds. Play and PlayOneShot
 * start voices with the values from Settings; the setters store a value and then pass it on to the
 * voices held. Voices end inside the mixer, so Prune, called from Update and before a new
 * one-shot, drops handles that are no longer active.
 */
#include "platform/audio/AudioPlayer.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VoiceTable.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Platform {

Mixer& AudioPlayer::mixer() {
    return AudioSystem::Current().mixer();
}

// Gives null when no runtime is current or it has no AudioSystem, letting isPlaying and time
// answer false and 0 there.
const Mixer* AudioPlayer::mixerIfAny() const {
    if (!Runtime::HasCurrent()) return nullptr;
    const AudioSystem* system = Runtime::Current().FindService<AudioSystem>();
    return system == nullptr ? nullptr : &system->mixer();
}

template <class F>
void AudioPlayer::ForEachVoice(F&& visit) {
    // The clip's own voice counts as scale 1, so one visitor can serve both kinds of voice.
    if (main_ != 0) visit(main_, 1.0f);
    for (const OneShot& shot : oneShots_) visit(shot.handle, shot.volumeScale);
}

VoiceSettings AudioPlayer::Settings(float volumeScale) const {
    VoiceSettings settings;
    settings.volume = VoiceTable::ClampVolume(volume_ * volumeScale);
    settings.muted = mute_;
    settings.ignoreListenerVolume = ignoreListenerVolume_;
    return settings;
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its sound running; another clip, or null, stops it.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (main_ != 0) {
        mixer().Stop(main_);
        main_ = 0;
    }
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = VoiceTable::ClampVolume(volume);
    // Returning here lets a player that holds no voice be configured without reaching for the
    // mixer; the stored value is used when a sound starts.
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    // The one-shot's own scale is applied again: volume 0.5 with scale 0.4 gives 0.2.
    ForEachVoice([&](VoiceHandle h, float scale) { m.SetVolume(h, volume_ * scale); });
}

void AudioPlayer::SetMute(bool mute) {
    mute_ = mute;
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    ForEachVoice([&](VoiceHandle h, float) { m.SetMuted(h, mute_); });
}

void AudioPlayer::SetLoop(bool loop) {
    loop_ = loop;
    if (main_ != 0) mixer().SetLoop(main_, loop_);
}

void AudioPlayer::SetIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    ForEachVoice(
        [&](VoiceHandle h, float) { m.SetIgnoreListenerVolume(h, ignoreListenerVolume_); });
}

bool AudioPlayer::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioPlayer on \"") + gameObject().name() + "\": cannot " + what +
                 " while the object is inactive or the player disabled");
    return false;
}

void AudioPlayer::Play() {
    if (clip_ == nullptr || !CanPlay("play")) return;
    Mixer& m = mixer();
    // The old voice is stopped before its handle is overwritten, as afterwards nothing here could
    // reach it.
    if (main_ != 0) m.Stop(main_);
    VoiceSettings settings = Settings(1);
    // Looping is set here and not in Settings, which PlayOneShot shares.
    settings.loop = loop_;
    main_ = m.Play(clip_, settings);
}

void AudioPlayer::Stop() {
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    ForEachVoice([&](VoiceHandle h, float) { m.Stop(h); });
    // Handles are forgotten only after the visit, which reads them to stop the voices.
    main_ = 0;
    oneShots_.clear();
}

void AudioPlayer::Pause() {
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    ForEachVoice([&](VoiceHandle h, float) { m.Pause(h); });
}

void AudioPlayer::UnPause() {
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    ForEachVoice([&](VoiceHandle h, float) { m.Resume(h); });
}

void AudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        Log::Warning("AudioPlayer on \"" + gameObject().name() + "\": PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // Keeps the list from growing when many one-shots are started between two updates.
    Prune();
    VoiceHandle handle = mixer().Play(std::move(clip), Settings(volumeScale));
    // Handle 0 means that no voice was started, so there is nothing to track.
    if (handle != 0) oneShots_.push_back({handle, volumeScale});
}

bool AudioPlayer::isPlaying() const {
    const Mixer* m = mixerIfAny();
    if (m == nullptr) return false;
    // A paused voice keeps its handle, so being active is not enough to count as playing.
    auto sounding = [m](VoiceHandle h) { return m->IsActive(h) && !m->IsPaused(h); };
    if (main_ != 0 && sounding(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return sounding(shot.handle); });
}

double AudioPlayer::time() const {
    const Mixer* m = mixerIfAny();
    return m == nullptr || main_ == 0 ? 0.0 : m->Position(main_);
}

void AudioPlayer::Prune() {
    if (main_ == 0 && oneShots_.empty()) return;
    Mixer& m = mixer();
    // Zeroing the handle makes later setters skip the ended clip and lets Update see that the
    // player is done.
    if (main_ != 0 && !m.IsActive(main_)) main_ = 0;
    std::erase_if(oneShots_, [&m](const OneShot& shot) { return !m.IsActive(shot.handle); });
}

void AudioPlayer::Update() {
    Prune();
    // Tested after Prune, so a temporary object goes in the same update in which its last sound is
    // found to have ended.
    if (destroyWhenDone_ && main_ == 0 && oneShots_.empty()) GameObject::Destroy(&gameObject());
}

void AudioPlayer::OnDisable() {
    Stop();
}

AudioPlayer* AudioPlayer::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip,
                                          Vector3 worldPosition, float volume) {
    if (clip == nullptr) {
        Log::Warning("AudioPlayer.PlayClipAtPoint without a clip");
        return nullptr;
    }
    GameObject* object = GameObject::Create("One-shot audio");
    object->transform().SetPosition(worldPosition);
    auto& player = object->AddComponent<AudioPlayer>();
    player.SetClip(std::move(clip));
    player.SetVolume(volume);
    // Set before Play so that, if no voice starts, the first Update still destroys the object. The
    // returned pointer is valid only until that destruction, so callers should not hold on to it.
    player.destroyWhenDone_ = true;
    player.Play();
    return &player;
}

}  // namespace Platform
