/*
 * Plays effects and music through two groups of audio players, and keeps the stored switches and
 * the players' mute and pause states in step. Awake publishes the instance and fills the channel
 * lists, Start then applies the stored switches, and Update moves the volume ramps. Each channel
 * list has a ramp list of the same length, and the same index in both belongs together; code that
 * changes one must change the other.
 */
#include "audio/AudioManager.h"

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Audio {

using Platform::AudioPlayer;
using Utils::MathsUtils;

AudioManager* AudioManager::instance = nullptr;
std::map<Music, std::shared_ptr<const Platform::AudioClip>> AudioManager::_musicClips;

// Gives a reference into the shared record, so assigning through it changes the player's stored
// switches.
GameState& AudioManager::State() {
    if (!GameState::instance) {
        throw Platform::NullValueException(
            "The audio manager's sound and music switches need a current GameState");
    }
    return *GameState::instance;
}

// The negative test comes first because the cast would turn -1 into a huge index. With two
// channels, 0 and 1 pass; `group` only words the message.
AudioPlayer& AudioManager::Channel(std::vector<AudioPlayer*>& channels, int index,
                                   const char* group) {
    if (index < 0 || static_cast<std::size_t>(index) >= channels.size()) {
        throw Platform::IndexOutOfRangeException("The audio manager has no " + std::string(group) +
                                                 " channel " + std::to_string(index) + " (it has " +
                                                 std::to_string(channels.size()) + ")");
    }
    return *channels[static_cast<std::size_t>(index)];
}

MathsUtils::Lerp& AudioManager::Ramp(std::vector<MathsUtils::Lerp>& ramps, int index) {
    // Ramps are made one per channel, so a channel index that passed Channel() fits.
    return ramps[static_cast<std::size_t>(index)];
}

// The switch is stored before the instance is checked, so a choice made without a manager is kept
// and applied by the next one's Start.
void AudioManager::SetSoundState(bool isEnabled) {
    State().IsSoundEnabled = isEnabled;
    if (instance == nullptr) return;
    for (AudioPlayer* channel : instance->soundsSources) channel->SetMute(!isEnabled);
}

void AudioManager::ToggleSound() {
    SetSoundState(!State().IsSoundEnabled);
}

void AudioManager::EnableSound() {
    SetSoundState(true);
}

void AudioManager::DisableSound() {
    SetSoundState(false);
}

void AudioManager::SetMusicState(bool isEnabled) {
    if (isEnabled) {
        EnableMusic();
    } else {
        DisableMusic();
    }
}

// The switch must be stored first, because UnpauseMusic does nothing while it is off.
void AudioManager::EnableMusic() {
    State().IsMusicEnabled = true;
    UnpauseMusic();
}

void AudioManager::DisableMusic() {
    State().IsMusicEnabled = false;
    PauseMusic();
}

void AudioManager::ToggleMusic() {
    SetMusicState(!State().IsMusicEnabled);
}

// Leaves the stored switch alone, so a caller can silence the music for a while and bring it back
// with UnpauseMusic if the player still wants it.
void AudioManager::PauseMusic() {
    if (instance == nullptr) return;
    for (AudioPlayer* channel : instance->musicSources) {
        channel->Pause();
        channel->SetMute(true);
    }
}

void AudioManager::UnpauseMusic() {
    if (instance == nullptr || !State().IsMusicEnabled) return;
    for (AudioPlayer* channel : instance->musicSources) {
        channel->UnPause();
        channel->SetMute(false);
    }
}

void AudioManager::PlayClick() {
    if (instance == nullptr) return;
    PlayClip(instance->click);
}

// Uses sound channel 0.
void AudioManager::PlayClip(const AdjustableAudioClip& clip) {
    PlayClip(clip.clip, clip.volume, 0);
}

// The switch is tested before the channel is looked up, so a bad index throws only while sound is
// on.
void AudioManager::PlayClip(std::shared_ptr<const Platform::AudioClip> clip, float volume,
                            int index) {
    if (instance == nullptr || !State().IsSoundEnabled) return;
    Channel(instance->soundsSources, index, "sound").PlayOneShot(std::move(clip), volume);
}

void AudioManager::PlayClipAtPoint(const AdjustableAudioClip& clip, Platform::Vector3 position) {
    PlayClipAtPoint(clip.clip, position, clip.volume);
}

// Goes past the sound channels, so SetSoundState does not mute a sound already started this way.
void AudioManager::PlayClipAtPoint(std::shared_ptr<const Platform::AudioClip> clip,
                                   Platform::Vector3 position, float volume) {
    if (instance == nullptr || !State().IsSoundEnabled) return;
    AudioPlayer::PlayClipAtPoint(std::move(clip), position, volume);
}

// Both lookups happen before the switch is read, so a wrong index or a type without a track throws
// even while music is off.
void AudioManager::PlayMusic(Music musicType, int index) {
    if (instance == nullptr) return;
    AudioPlayer& channel = Channel(instance->musicSources, index, "music");
    auto track = _musicClips.find(musicType);
    if (track == _musicClips.end()) {
        throw Platform::KeyNotFoundException("The audio manager has no track for the music " +
                                             Utils::EnumText(musicType));
    }
    // Compares the clip pointers, not their contents. Asking again for the current track therefore
    // does not restart it.
    if (channel.clip() == track->second) return;
    channel.SetClip(track->second);
    channel.Play();
    // The track is started and then paused, so that UnpauseMusic has something to resume once the
    // switch is turned on.
    if (!State().IsMusicEnabled) channel.Pause();
}

// The listener volume is global, so this works without a manager.
void AudioManager::SetMasterSoundVolume(float volume) {
    Platform::AudioListener::SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
    if (instance == nullptr) return;
    for (std::size_t i = 0; i < instance->musicSources.size(); ++i) {
        instance->musicSources[i]->SetVolume(volume);
        // A ramp left running would overwrite the new volume on the next Update.
        instance->musicVolumeLerps[i].Stop();
    }
}

void AudioManager::SetMusicVolume(int index, float volume, float duration) {
    if (instance == nullptr) return;
    SetVolume(instance->musicSources, instance->musicVolumeLerps, index, volume, duration, "music");
}

void AudioManager::SetSoundVolume(float volume) {
    if (instance == nullptr) return;
    for (std::size_t i = 0; i < instance->soundsSources.size(); ++i) {
        instance->soundsSources[i]->SetVolume(volume);
        instance->soundVolumeLerps[i].Stop();
    }
}

// Takes the volume before the index, the reverse of the indexed SetMusicVolume. Swapped arguments
// would still compile, as int and float convert to each other.
void AudioManager::SetSoundVolume(float volume, int index, float duration) {
    if (instance == nullptr) return;
    SetVolume(instance->soundsSources, instance->soundVolumeLerps, index, volume, duration,
              "sound");
}

void AudioManager::SetVolume(std::vector<AudioPlayer*>& channels,
                             std::vector<MathsUtils::Lerp>& ramps, int index, float volume,
                             float duration, const char* group) {
    AudioPlayer& channel = Channel(channels, index, group);
    MathsUtils::Lerp& ramp = Ramp(ramps, index);
    if (duration > 0) {
        // Starts from the volume the channel has now. If a fade to 0 is replaced when the channel
        // is at 0.5, the new ramp begins at 0.5 and there is no jump.
        ramp.Reset(channel.volume(), volume, duration);
    } else {
        ramp.Stop();
        channel.SetVolume(volume);
    }
}

// Replaces whatever the lists held and makes a fresh ramp for each player found. The pointers do
// not own the players.
void AudioManager::CollectChannels(AudioPlayer* source, std::vector<AudioPlayer*>& out,
                                   std::vector<MathsUtils::Lerp>& ramps) {
    out.clear();
    source->gameObject().GetComponents<AudioPlayer>(out);
    ramps.assign(out.size(), MathsUtils::Lerp());
}

void AudioManager::Awake() {
    for (auto [player, field] :
         {std::pair{_soundsSources, "_soundsSources"}, std::pair{_musicSources, "_musicSources"}}) {
        if (player == nullptr) {
            throw Platform::NullValueException("AudioManager on \"" + gameObject().name() +
                                               "\": " + field + " is not set");
        }
    }
    // Set only after both players are known to be present, so a failed Awake leaves the earlier
    // instance in place.
    instance = this;
    CollectChannels(_soundsSources, soundsSources, soundVolumeLerps);
    CollectChannels(_musicSources, musicSources, musicVolumeLerps);

    // The track map is static and may still hold the tracks of an earlier manager.
    _musicClips.clear();
    for (const MusicClipEntry& entry : musicClips) _musicClips[entry.musicType] = entry.clip;

    for (AudioPlayer* channel : musicSources) {
        channel->SetIgnoreListenerVolume(true);
        channel->SetLoop(true);
    }
    for (AudioPlayer* channel : soundsSources) channel->SetLoop(false);

    // Works through `instance` and the collected channels, so it has to follow both steps above.
    SetMusicVolume(musicVolume);
    Platform::AudioListener::SetVolume(masterSoundVolume);
}

// Stores the same switch values again; the point is their effect on the channels, which Awake does
// not mute or pause.
void AudioManager::Start() {
    SetSoundState(State().IsSoundEnabled);
    SetMusicState(State().IsMusicEnabled);
}

void AudioManager::Update() {
    for (auto [channels, ramps] : {std::pair{&soundsSources, &soundVolumeLerps},
                                   std::pair{&musicSources, &musicVolumeLerps}}) {
        for (std::size_t i = 0; i < channels->size(); ++i) {
            MathsUtils::Lerp& ramp = (*ramps)[i];
            // A finished ramp is skipped, so a volume set directly is not overwritten.
            if (!ramp.hasReachedTarget) (*channels)[i]->SetVolume(ramp.Update());
        }
    }
}

void AudioManager::OnDestroy() {
    // A newer manager may already have taken over; its instance must stay.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Audio
