#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace ContentScenes {

constexpr double kFrame = 1.0 / 60;

// A runtime with the game's scenes registered and a current player state (sound on, on
// its third visit, level 1) whose saves go to a temporary folder, as the application has
// them once the player state is loaded.
class SceneWorld : public ::testing::Test {
protected:
    SceneWorld() {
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
        Content::MainScene::Register(runtime);
        Content::LoadingScene::Register(runtime);
    }
    ~SceneWorld() override {
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameStateManager::Reset();
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        Platform::Log::SetEcho(echo_);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The first component T of the object named `name`, or null.
    template <class T>
    static T* Find(const std::string& name) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    bool echo_ = Platform::Log::Echo();
    TestSupport::TempDir data;
    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
};

}  // namespace ContentScenes
