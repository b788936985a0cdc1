#pragma once

#include <string>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "audio/AudioManager.h"
#include "audio/Music.h"

namespace Platform {
class GameObject;
}

namespace Product::Audio {

// The game's sound content: the names of its clips (synthesized by
// Zelkor::Audio::AudioClipLibrary from assets/audio/<name>.json), grouped by the scene
// fields that play them, its four tracks, and the audio manager of the main scene.
class GameAudio {
public:
    // The default button click.
    static constexpr const char* kClick = "click";

    // The run controller's sounds.
    static constexpr const char* kHighscore = "highscore";
    static constexpr const char* kHighscoreEndGame = "highscore_end_game";
    static constexpr const char* kGameOver = "game_over";
    static constexpr const char* kGameStart = "game_start";
    static constexpr const char* kVictory = "victory";
    static constexpr const char* kJump = "jump";
    static constexpr const char* kSunstoneDestroyed = "sunstone_destroyed";
    static constexpr const char* kSunstoneHit = "sunstone_hit";
    static constexpr const char* kSunstoneTaken[] = {"sunstone_taken_1", "sunstone_taken_2",
                                                     "sunstone_taken_3"};
    static constexpr const char* kRockKilled = "rock_killed";
    static constexpr const char* kWoodKilled[] = {"wood_killed_1", "wood_killed_2"};
    static constexpr const char* kCreatureKilled[] = {"creature_killed_1", "creature_killed_2",
                                                      "creature_killed_3"};
    static constexpr const char* kBigCreatureKilled = "big_creature_killed";
    static constexpr const char* kCreatureHit = "creature_hit";
    static constexpr const char* kBigCreatureHit = "big_creature_hit";
    // Burnt by the sun.
    static constexpr const char* kRockLaser = "rock_laser";
    static constexpr const char* kWoodLaser = "wood_laser";
    static constexpr const char* kCreatureLaser = "creature_laser";
    static constexpr const char* kBigCreatureLaser = "big_creature_laser";
    static constexpr const char* kPlayerLaser = "player_laser";

    // Weapons: a shot sound for each kind of bullet, and the explosion.
    static constexpr const char* kShotBullet = "shot_bullet";
    static constexpr const char* kShotLaser = "shot_laser";
    static constexpr const char* kShotProjectile = "shot_projectile";
    static constexpr const char* kExplosion = "explosion";

    // Purchases: the game engine's (coins, a gun, a suit) and the shop buttons'.
    static constexpr const char* kPurchaseCoins = "purchase_coins";
    static constexpr const char* kPurchaseGun = "purchase_gun";
    static constexpr const char* kPurchaseSuit = "purchase_suit";
    static constexpr const char* kPurchase = "purchase";

    // Screens: the lottery's spin, the daily reward's win, a dying friend taken.
    static constexpr const char* kLotterySpin = "lottery_spin";
    static constexpr const char* kRewardWin = "reward_win";
    static constexpr const char* kFriendTaken = "friend_taken";

    // Every sound effect above, in the order listed.
    static std::vector<std::string> SoundNames();
    // The clip name of a track: "music_" and the type's name in lower case.
    static std::string TrackName(Zelkor::Audio::Music music);
    // The tracks of the four music types, for AudioManager::musicClips.
    static std::vector<Zelkor::Audio::AudioManager::MusicClipEntry> MusicClips();
    // A sound at `volume`; an unknown name fails as AudioClipLibrary::Load does.
    static Zelkor::Audio::AdjustableAudioClip Sound(const std::string& name, float volume = 1);
    // The alternatives of a list field (sunstone taken, wood and creature killed).
    template <std::size_t N>
    static std::vector<Zelkor::Audio::AdjustableAudioClip> Sounds(const char* const (&names)[N]) {
        std::vector<Zelkor::Audio::AdjustableAudioClip> clips;
        for (const char* name : names) clips.push_back(Sound(name));
        return clips;
    }

    // Numbers of channels of the main scene's audio manager: one sound channel, and the
    // menu, run and ambience tracks.
    static constexpr int kSoundChannels = 1;
    static constexpr int kMusicChannels = 3;

    // Builds the audio manager object "AudioManager" under `parent` (null: a root of the
    // scene being built): the manager with the default click and the four tracks, its
    // sound channels on the child "Sounds" and its music channels on the child "Music".
    // Under an active parent the manager is created (and publishes itself) before this
    // returns. Fewer than one channel of either kind is an InvalidOperationException.
    static Zelkor::Audio::AudioManager& CreateAudioManager(Platform::GameObject* parent = nullptr,
                                                           int soundChannels = kSoundChannels,
                                                           int musicChannels = kMusicChannels);
};

}  // namespace Product::Audio
