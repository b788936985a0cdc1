#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"

namespace AudioTest {

constexpr double kFrame = 1.0 / 60;

// A clip of `seconds` of constant level at 1000 samples a second.
inline std::shared_ptr<const Platform::AudioClip> Clip(const std::string& name, double seconds) {
    auto frames = static_cast<std::size_t>(seconds * 1000 + 0.5);
    return Platform::AudioClip::Create(name, 1, 1000, std::vector<float>(frames, 0.5f));
}

// Collects the log while it lives, without echoing it.
class LogCapture {
public:
    LogCapture()
        : echo_(Platform::Log::Echo()),
          token_(Platform::Log::Subscribe(
              [this](const Platform::LogMessage& m) { messages.push_back(m); })) {
        Platform::Log::SetEcho(false);
    }
    ~LogCapture() {
        Platform::Log::Unsubscribe(token_);
        Platform::Log::SetEcho(echo_);
    }
    std::vector<Platform::LogMessage> messages;

private:
    bool echo_;
    Platform::EventToken token_;
};

// A runtime with a current state record (both switches on), its recording mixer, and an
// audio manager as a scene sets one up: the manager on one object, its sound channels on
// the object "Sounds" and its music channels on the object "Music".
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : mixer(*Platform::AudioSystem::Of(runtime).recordingMixer()) {
        auto state = Zelkor::GameState::Create();
        state->IsSoundEnabled = true;
        state->IsMusicEnabled = true;
    }
    ~AudioManagerTest() override { Zelkor::GameState::instance.reset(); }

    // Builds the manager inactive, lets `configure` set its fields, then activates it
    // (which creates it). The tracks are menuTrack, gameTrack, giftTrack and lotteryTrack.
    template <class Configure>
    Zelkor::Audio::AudioManager& MakeManager(int soundChannels, int musicChannels,
                                             Configure configure) {
        using Zelkor::Audio::Music;
        managerObject = Platform::GameObject::Create("Audio");
        managerObject->SetActive(false);
        Platform::GameObject* sounds = Platform::GameObject::Create("Sounds", managerObject);
        Platform::GameObject* music = Platform::GameObject::Create("Music", managerObject);
        for (int i = 0; i < soundChannels; ++i) {
            soundPlayers.push_back(&sounds->AddComponent<Platform::AudioPlayer>());
        }
        for (int i = 0; i < musicChannels; ++i) {
            musicPlayers.push_back(&music->AddComponent<Platform::AudioPlayer>());
        }
        auto& manager = managerObject->AddComponent<Zelkor::Audio::AudioManager>();
        manager._soundsSources = soundPlayers.empty() ? nullptr : soundPlayers.front();
        manager._musicSources = musicPlayers.empty() ? nullptr : musicPlayers.front();
        manager.click = {0.8f, clickClip};
        manager.musicClips = {{Music::Normal, gameTrack},
                              {Music::Menu, menuTrack},
                              {Music::Gift, giftTrack},
                              {Music::Lottery, lotteryTrack}};
        configure(manager);
        managerObject->SetActive(true);
        return manager;
    }
    Zelkor::Audio::AudioManager& MakeManager(int soundChannels = 2, int musicChannels = 3) {
        return MakeManager(soundChannels, musicChannels, [](Zelkor::Audio::AudioManager&) {});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }

    Zelkor::GameState& state() { return *Zelkor::GameState::instance; }

    // The sounds of the mixer that play `clip`.
    std::vector<Platform::MixerVoice> VoicesOf(
        const std::shared_ptr<const Platform::AudioClip>& clip) {
        std::vector<Platform::MixerVoice> found;
        for (const Platform::MixerVoice& v : mixer.voices()) {
            if (v.clip == clip) found.push_back(v);
        }
        return found;
    }
    float Heard(const Platform::MixerVoice& voice) const {
        return mixer.EffectiveVolume(voice.handle);
    }
    // The one sound of a music channel's track.
    Platform::MixerVoice TrackVoice(const std::shared_ptr<const Platform::AudioClip>& track) {
        std::vector<Platform::MixerVoice> found = VoicesOf(track);
        EXPECT_EQ(found.size(), 1u) << track->name();
        return found.empty() ? Platform::MixerVoice{} : found.front();
    }

    Platform::Runtime runtime;
    Platform::RecordingMixer& mixer;
    Platform::GameObject* managerObject = nullptr;
    std::vector<Platform::AudioPlayer*> soundPlayers;
    std::vector<Platform::AudioPlayer*> musicPlayers;

    std::shared_ptr<const Platform::AudioClip> menuTrack = Clip("menu", 20);
    std::shared_ptr<const Platform::AudioClip> gameTrack = Clip("game", 20);
    std::shared_ptr<const Platform::AudioClip> giftTrack = Clip("gift", 20);
    std::shared_ptr<const Platform::AudioClip> lotteryTrack = Clip("lottery", 20);
    std::shared_ptr<const Platform::AudioClip> clickClip = Clip("click", 0.05);
    std::shared_ptr<const Platform::AudioClip> coin = Clip("coin", 0.5);
    std::shared_ptr<const Platform::AudioClip> boom = Clip("boom", 1);
};

}  // namespace AudioTest
