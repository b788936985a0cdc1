#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/GameObjectPool.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"
#include "ui/UIManager.h"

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

// The main scene loaded, its run controller at hand.
class MainSceneWorld : public SceneWorld {
protected:
    MainSceneWorld() {
        Platform::Random::Seed(7);
        runtime.LoadScene(Content::MainScene::kName);
        game = Product::GameImpl::instance;
    }

    // A run started as the player starts one: the in-run menu comes in and starts it.
    void StartRun() {
        Zelkor::UI::UIManager::instance->ToggleMenu(Zelkor::UI::Menu::GameGuiMenu);
        Seconds(1);
        ASSERT_TRUE(game->hasStarted());
    }

    // The camera stops following the player and moves right at `speed` for `seconds`, as
    // if it followed a runner.
    void Travel(float speed, double seconds) {
        game->mainCamera->SetTarget(nullptr);
        Platform::Transform& camera = game->mainCamera->transform();
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            Platform::Vector3 at = camera.position();
            at.x += speed * static_cast<float>(kFrame);
            camera.SetPosition(at);
            Frames(1);
        }
    }

    static int ActiveCount(const Zelkor::Collections::GameObjectPool& pool) {
        int active = 0;
        for (const Platform::GameObject* object : pool.pool) {
            if (object->activeInHierarchy()) ++active;
        }
        return active;
    }

    Product::GameImpl* game = nullptr;
};

}  // namespace ContentScenes
