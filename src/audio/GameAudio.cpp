/*
 * Names the game's sound effects, loads its music tracks and assembles the audio manager object of
 * a scene. CreateAudioManager ties the steps together: it checks the channel counts, gets the
 * click through Sound and the tracks through MusicClips, builds the object while inactive, and
 * activates it last. Nothing is kept here between calls, so a second call builds a second object.
 */
#include "audio/GameAudio.h"

#include <cctype>
#include <string>

#include "audio/AudioClipLibrary.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Product::Audio {

using Zelkor::Audio::AdjustableAudioClip;
using Zelkor::Audio::AudioClipLibrary;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::Music;

std::vector<std::string> GameAudio::SoundNames() {
    std::vector<std::string> names = {kClick,    kHighscore,         kHighscoreEndGame,
                                      kGameOver, kGameStart,         kVictory,
                                      kJump,     kSunstoneDestroyed, kSunstoneHit};
    // Each alternative of a list field becomes an entry of its own, so sunstone taken adds three
    // names here.
    names.insert(names.end(), std::begin(kSunstoneTaken), std::end(kSunstoneTaken));
    names.push_back(kRockKilled);
    names.insert(names.end(), std::begin(kWoodKilled), std::end(kWoodKilled));
    names.insert(names.end(), std::begin(kCreatureKilled), std::end(kCreatureKilled));
    for (const char* name :
         {kBigCreatureKilled, kCreatureHit, kBigCreatureHit, kRockLaser, kWoodLaser, kCreatureLaser,
          kBigCreatureLaser, kPlayerLaser, kShotBullet, kShotLaser, kShotProjectile, kExplosion,
          kPurchaseCoins, kPurchaseGun, kPurchaseSuit, kPurchase, kLotterySpin, kRewardWin,
          kFriendTaken}) {
        names.push_back(name);
    }
    return names;
}

std::string GameAudio::TrackName(Music music) {
    std::string name = "music_" + Zelkor::Utils::EnumText(music);
    // Music::Menu turns "music_Menu" into "music_menu". The inner cast matters because tolower is
    // undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::vector<AudioManager::MusicClipEntry> GameAudio::MusicClips() {
    std::vector<AudioManager::MusicClipEntry> entries;
    // Walks the name table rather than the enumeration, so a new track needs an entry there, plus
    // a clip under the name TrackName gives, before it is loaded.
    for (const auto& [music, name] : Zelkor::Utils::EnumNames<Music>::entries) {
        (void)name;
        entries.push_back({music, AudioClipLibrary::Load(TrackName(music))});
    }
    return entries;
}

AdjustableAudioClip GameAudio::Sound(const std::string& name, float volume) {
    return AudioClipLibrary::Adjustable(name, volume);
}

AudioManager& GameAudio::CreateAudioManager(Platform::GameObject* parent, int soundChannels,
                                            int musicChannels) {
    // Checked before any loading or building, so a refused call, say with 1 and 0, changes nothing
    // in the scene.
    if (soundChannels < 1 || musicChannels < 1) {
        throw Platform::InvalidOperationException(
            "An audio manager needs at least one sound and one music channel (asked for " +
            std::to_string(soundChannels) + " and " + std::to_string(musicChannels) + ")");
    }
    // Loaded first, so a bad asset leaves no half-built object behind.
    AdjustableAudioClip click = Sound(kClick);
    std::vector<AudioManager::MusicClipEntry> tracks = MusicClips();
    // Built inactive, so the manager is created only once its fields are set.
    Platform::GameObject* object = Platform::GameObject::Create("AudioManager", parent);
    object->SetActive(false);
    // Puts `count` players on one new child and returns the first. The manager receives just that
    // pointer; it would be null for a count of zero, which the check above rules out.
    auto addChannels = [object](const char* name, int count) {
        Platform::GameObject* holder = Platform::GameObject::Create(name, object);
        Platform::AudioPlayer* first = nullptr;
        for (int i = 0; i < count; ++i) {
            auto& player = holder->AddComponent<Platform::AudioPlayer>();
            if (first == nullptr) first = &player;
        }
        return first;
    };
    auto& manager = object->AddComponent<AudioManager>();
    manager._soundsSources = addChannels("Sounds", soundChannels);
    manager._musicSources = addChannels("Music", musicChannels);
    manager.click = std::move(click);
    manager.musicClips = std::move(tracks);
    object->SetActive(true);
    return manager;
}

}  // namespace Product::Audio
