/*
 * Turns sounds of the scene values into adjustable clips by handing their clip and volume to the
 * audio library; a list keeps its order, and an empty one gives an empty result.
 */
#include "content/SoundClips.h"

#include "audio/AudioClipLibrary.h"

namespace Content {

Zelkor::Audio::AdjustableAudioClip SoundClips::Clip(const SceneValues::Sound& sound) {
    return Zelkor::Audio::AudioClipLibrary::Adjustable(sound.clip, sound.volume);
}

std::vector<Zelkor::Audio::AdjustableAudioClip> SoundClips::Clips(
    const std::vector<SceneValues::Sound>& sounds) {
    std::vector<Zelkor::Audio::AdjustableAudioClip> clips;
    for (const SceneValues::Sound& sound : sounds) clips.push_back(Clip(sound));
    return clips;
}

}  // namespace Content
