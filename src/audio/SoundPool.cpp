/*
 * Plays one clip of the pool through AudioManager, leaving out the random choice when there is
 * just one.
 */
#include "audio/SoundPool.h"

#include "audio/AudioManager.h"
#include "utils/RandomUtils.h"

namespace Zelkor::Audio {

void SoundPool::Play() {
    if (clips.size() == 1) {
        AudioManager::PlayClip(clips.front());
    } else {
        AudioManager::PlayClip(Utils::RandomUtils::ChooseRandom(clips));
    }
}

}  // namespace Zelkor::Audio
