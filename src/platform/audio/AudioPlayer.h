#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

class Mixer;

// A source of sound on a scene object. It plays its clip on one voice of the runtime's
// mixer and any number of overlapping one-shots on further voices. What is heard is
// `volume` x the listener volume (unless `ignoreListenerVolume`), or nothing while muted;
// changes to these apply at once to every sound of the player. A player whose object is
// deactivated, or that is disabled or destroyed, stops all its sounds.
class AudioPlayer : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Taking another clip stops the clip playing (one-shots play on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    // Applies to the clip playing too; one-shots never loop.
    void SetLoop(bool loop);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore);

    // Plays the clip from its start (replacing the clip's sound if one plays or is paused).
    // Nothing without a clip; a warning on an inactive object or a disabled player.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Pauses / resumes the clip and every one-shot, keeping their places.
    void Pause();
    void UnPause();
    // Plays `clip` once at volume x `volumeScale` on a voice of its own, overlapping
    // whatever the player already plays. A warning for a null clip or on an inactive object.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    // Seconds into the clip playing or paused; 0 when it is not.
    double time() const;

    // Plays `clip` once at `volume` from a temporary object at `worldPosition`, which
    // destroys itself after the clip ends. Returns its player (null, with a warning, for
    // a null clip).
    static AudioPlayer* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip,
                                        Vector3 worldPosition, float volume = 1);

    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceHandle handle;
        float volumeScale;
    };

    Mixer& mixer();
    const Mixer* mixerIfAny() const;
    bool CanPlay(const char* what);
    VoiceSettings Settings(float volumeScale) const;
    // Forgets sounds that ended.
    void Prune();
    template <class F>
    void ForEachVoice(F&& visit);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool ignoreListenerVolume_ = false;
    VoiceHandle main_ = 0;
    std::vector<OneShot> oneShots_;
    bool destroyWhenDone_ = false;
};

}  // namespace Platform
