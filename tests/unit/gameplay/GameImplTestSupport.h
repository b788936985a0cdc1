#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/GameAudio.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "social/FakeChallengersManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"
#include "utils/JsonDictionary.h"

namespace RunTesting {

constexpr double kFrame = 1.0 / 60;

// Collects the log while it lives.
class LogCapture {
public:
    LogCapture()
        : token_(Platform::Log::Subscribe(
              [this](const Platform::LogMessage& m) { messages.push_back(m); })) {}
    ~LogCapture() { Platform::Log::Unsubscribe(token_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a message holds `text`.
    bool Contains(const std::string& text) const {
        for (const Platform::LogMessage& message : messages) {
            if (message.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Platform::LogMessage> messages;

private:
    Platform::EventToken token_;
};

// A runtime as the main scene sets one up for the run's classes: a current player state
// (sound and music on) whose saves go to a temporary folder, the game's audio manager on
// a recording mixer, a level table, and a fresh event queue. Helpers build components
// inactive, let the test set their scene values, then activate them (which creates them).
class RunWorld : public ::testing::Test {
protected:
    RunWorld() {
        runtime.clock().SetFixedDeltaTime(kFrame);
        Platform::Log::SetEcho(false);
        Zelkor::GameStateManager::Reset();
        Zelkor::GameStateManager::SetDataPaths(data.Path().string(), data.Path().string());
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        state = Zelkor::GameState::Create();
        state->Version = "test";
        state->Visits = 3;
        state->IsSoundEnabled = true;
        state->IsMusicEnabled = true;
        state->CurrentLevel = 1;
        state->LastLevel = 1;
        audio = &Product::Audio::GameAudio::CreateAudioManager();
        mixer = Platform::AudioSystem::Of(runtime).recordingMixer();
    }
    ~RunWorld() override {
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameStateManager::Reset();
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        Platform::Log::SetEcho(echo_);
    }

    // An inactive object holding a new T, for its scene values to be set.
    template <class T>
    T& Inactive(const std::string& name, Platform::GameObject* parent = nullptr) {
        Platform::GameObject* object = Platform::GameObject::Create(name, parent);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // A level table: each entry is (length, temple skin).
    Product::LevelsConfig& Levels(const std::vector<std::pair<int, std::string>>& table) {
        auto& levels = Inactive<Product::LevelsConfig>("Levels");
        levels.levelsAsset.clear();
        for (const auto& [length, skin] : table) levels.levels.push_back({0, length, 0, skin});
        levels.gameObject().SetActive(true);
        return levels;
    }

    // The generated challengers' manager with its default roster.
    Product::FakeChallengersManager& Challengers() {
        auto& manager = Inactive<Product::FakeChallengersManager>("Challengers");
        manager.gameObject().SetActive(true);
        return manager;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Names of the clips started on the mixer since the last call, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const Platform::MixerLogEntry& entry :
             mixer->Entries(Platform::MixerLogEntry::Kind::Play)) {
            names.push_back(entry.clip);
        }
        mixer->ClearLog();
        return names;
    }
    bool PlayedClip(const std::string& name) {
        for (const std::string& clip : Played()) {
            if (clip == name) return true;
        }
        return false;
    }

    // The queued analytics events called `name`, oldest first.
    static std::vector<Zelkor::Reporting::EventRecord> Events(const std::string& name) {
        std::vector<Zelkor::Reporting::EventRecord> found;
        for (const Zelkor::Reporting::EventRecord& record : Zelkor::Reporting::BI::eventsQueue) {
            if (record->Get("event").ToString() == name) found.push_back(record);
        }
        return found;
    }

    // The state as the last save wrote it (null when none was written).
    static std::shared_ptr<Zelkor::GameState> SavedState() {
        std::shared_ptr<Zelkor::GameState> live = Zelkor::GameState::instance;
        Zelkor::GameState::instance = nullptr;
        Zelkor::GameStateManager::LoadFromPath(Zelkor::GameStateManager::path(), false);
        std::shared_ptr<Zelkor::GameState> saved = Zelkor::GameState::instance;
        Zelkor::GameState::instance = live;
        return saved;
    }

    // The volume of a music channel of the audio manager.
    float MusicVolume(int channel) const {
        return audio->musicSources.at(static_cast<std::size_t>(channel))->volume();
    }

    bool echo_ = Platform::Log::Echo();
    TestSupport::TempDir data;
    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
    Zelkor::Audio::AudioManager* audio = nullptr;
    Platform::RecordingMixer* mixer = nullptr;
};

}  // namespace RunTesting
