#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerVoice.h"
#include "platform/audio/VoiceSettings.h"

namespace Platform {

// The bookkeeping every mixer shares: a fixed number of voices, which sound each plays,
// its settings, pause state and position. Positions move with the time the mixer is told
// has passed; a sound that does not loop ends when it reaches the clip's length.
class VoiceTable {
public:
    // What Start did: the new sound, and the older one it took the voice of, if any.
    struct Started {
        MixerVoice* voice = nullptr;  // null: every voice holds a looping sound
        std::optional<MixerVoice> replaced;
    };

    explicit VoiceTable(std::size_t voices);

    std::size_t voiceCount() const { return slots_.size(); }
    std::size_t activeCount() const;

    // Starts `clip` on a free voice, or else on the voice of the oldest sound that does not
    // loop. The volume is clamped to 0..1.
    Started Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    // The sound, if it still plays or is paused.
    MixerVoice* Find(VoiceHandle handle);
    const MixerVoice* Find(VoiceHandle handle) const;
    // Frees the sound's voice; false when it had already ended.
    bool Remove(VoiceHandle handle);
    // Every active sound, in voice order.
    std::vector<const MixerVoice*> Active() const;

    // Moves every playing sound on by `seconds` (fresh ones only lose their freshness).
    // Returns the sounds that ended, which no longer hold their voices, and sets
    // `wrapped` to those of the looping ones that went back to their start.
    std::vector<MixerVoice> Advance(double seconds, std::vector<VoiceHandle>* wrapped = nullptr);

    // The loudness heard from `voice` under `listenerVolume`.
    static float EffectiveVolume(const MixerVoice& voice, float listenerVolume);
    // Volumes are 0..1; anything else (NaN too) is clamped.
    static float ClampVolume(float volume);

private:
    std::vector<std::optional<MixerVoice>> slots_;
    std::uint64_t lastOrder_ = 0;
};

}  // namespace Platform
