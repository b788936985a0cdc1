#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "audio/Music.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "state/GameState.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Audio {

// The game's one audio component. Its audio players are grouped in two sets of channels:
// sound channels play overlapping one-shot effects, music channels loop tracks. It
// applies the player's sound and music switches (kept in the current GameState), and
// ramps channel volumes over real time, so cross-fades go on while the game is paused.
//
// Every operation is static and acts on `instance`. Without an instance nothing plays,
// and the switches are still stored in the state record. Storing or reading a switch
// needs a current GameState: without one it is a NullValueException.
class AudioManager : public Platform::Component {
public:
    // One track of `musicClips`.
    struct MusicClipEntry {
        Music musicType = Music::Normal;
        std::shared_ptr<const Platform::AudioClip> clip;
    };

    // The manager of the scene; null when there is none.
    static AudioManager* instance;
    // The track of each music type, built from `musicClips` when a manager is created (a
    // later entry of the same type wins).
    static std::map<Music, std::shared_ptr<const Platform::AudioClip>> _musicClips;

    // Set in the scene.
    // Volume every music channel starts at.
    float musicVolume = 1;
    // The global listener volume; music channels ignore it.
    float masterSoundVolume = 1;
    // The default button click.
    AdjustableAudioClip click;
    std::vector<MusicClipEntry> musicClips;
    // Every audio player on the object of `_soundsSources` becomes a sound channel, every
    // one on the object of `_musicSources` a music channel, in component order.
    Platform::AudioPlayer* _soundsSources = nullptr;
    Platform::AudioPlayer* _musicSources = nullptr;

    // Filled when created: the channels by index, and one volume ramp per channel.
    std::vector<Platform::AudioPlayer*> soundsSources;
    std::vector<Platform::AudioPlayer*> musicSources;
    std::vector<Utils::MathsUtils::Lerp> soundVolumeLerps;
    std::vector<Utils::MathsUtils::Lerp> musicVolumeLerps;

    // Stores the sound switch and mutes (false) or unmutes (true) every sound channel.
    static void SetSoundState(bool isEnabled);
    static void ToggleSound();
    static void EnableSound();
    static void DisableSound();

    static void SetMusicState(bool isEnabled);
    // Stores the switch on and resumes the music.
    static void EnableMusic();
    // Stores the switch off and pauses the music.
    static void DisableMusic();
    static void ToggleMusic();
    // Pauses and mutes every music channel, keeping each track's place.
    static void PauseMusic();
    // With the music switch on, resumes and unmutes every music channel; else nothing.
    static void UnpauseMusic();

    // Plays the default click.
    static void PlayClick();
    static void PlayClip(const AdjustableAudioClip& clip);
    // With the sound switch on, sound channel `index` plays `clip` once at `volume`,
    // overlapping what it already plays. A channel that does not exist is an
    // IndexOutOfRangeException.
    static void PlayClip(std::shared_ptr<const Platform::AudioClip> clip, float volume = 1,
                         int index = 0);
    static void PlayClipAtPoint(const AdjustableAudioClip& clip, Platform::Vector3 position);
    // With the sound switch on, plays `clip` once at the world `position` on a temporary
    // player (heard at `volume` times the listener volume).
    static void PlayClipAtPoint(std::shared_ptr<const Platform::AudioClip> clip,
                                Platform::Vector3 position, float volume = 1);
    // Music channel `index` takes the track of `musicType` and loops it from the start,
    // paused at once while the music switch is off. Nothing when the channel already holds
    // that track. A type without a track is a KeyNotFoundException.
    static void PlayMusic(Music musicType, int index);

    // The global listener volume (effects, not music).
    static void SetMasterSoundVolume(float volume);
    // Every music channel's volume, at once; their ramps stop.
    static void SetMusicVolume(float volume);
    // With `duration` > 0, ramps music channel `index` from its volume now to `volume` over
    // `duration` seconds of real time; otherwise stops its ramp and sets the volume at once.
    static void SetMusicVolume(int index, float volume, float duration);
    // Every sound channel's volume, at once; their ramps stop.
    static void SetSoundVolume(float volume);
    // The indexed ramp of SetMusicVolume, for sound channel `index`.
    static void SetSoundVolume(float volume, int index, float duration);

    // Publishes the instance, collects the channels (a NullValueException when either
    // group's player is not set), builds the tracks and sets the starting volumes.
    void Awake() override;
    // Applies the stored switches.
    void Start() override;
    // Advances the running volume ramps.
    void Update() override;
    void OnDestroy() override;

private:
    // The current state record (a NullValueException when there is none).
    static GameState& State();
    static Platform::AudioPlayer& Channel(std::vector<Platform::AudioPlayer*>& channels, int index,
                                          const char* group);
    static Utils::MathsUtils::Lerp& Ramp(std::vector<Utils::MathsUtils::Lerp>& ramps, int index);
    static void SetVolume(std::vector<Platform::AudioPlayer*>& channels,
                          std::vector<Utils::MathsUtils::Lerp>& ramps, int index, float volume,
                          float duration, const char* group);
    void CollectChannels(Platform::AudioPlayer* source, std::vector<Platform::AudioPlayer*>& out,
                         std::vector<Utils::MathsUtils::Lerp>& ramps);
};

}  // namespace Zelkor::Audio
