#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameImpl.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"

namespace RunScreenTests {

// A runtime with a player state and, on request, a level table and a run controller, as
// the run screens' numbers read them. The test programs are unity builds: the helpers
// live in this namespace.
class RunScreenWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RunScreenWorld() {
        Platform::Log::SetEcho(false);
        state = Zelkor::GameState::Create();
        state->CurrentLevel = 2;
        state->LastLevel = 2;
        Zelkor::GameState::instance = state;
    }
    ~RunScreenWorld() override {
        Zelkor::GameState::instance = nullptr;
        Platform::Log::SetEcho(echo_);
    }

    // Levels of 300, 500 and 700 points: a run of level 2 starts at score 300 and level 2
    // holds the scores 300 to 799.
    Product::LevelsConfig& Levels() {
        Platform::GameObject* object = Platform::GameObject::Create("Levels");
        object->SetActive(false);
        auto& levels = object->AddComponent<Product::LevelsConfig>();
        levels.levelsAsset.clear();
        levels.levels = {{0, 300, 0, "Day"}, {0, 500, 0, "Dusk"}, {0, 700, 0, "Night"}};
        object->SetActive(true);
        return levels;
    }

    // A run controller without scene references, reset to the level start (so its score is
    // the level's start and its high-score flag says whether the best score is exactly that).
    Product::GameImpl& Run() {
        Platform::GameObject* object = Platform::GameObject::Create("Run");
        run = &object->AddComponent<Product::GameImpl>();
        run->ResetGame();
        return *run;
    }

    // A text widget with the component T on a new active object; `setUp` sets T's scene
    // values before it is created.
    template <class T, class SetUp>
    T& Widget(SetUp setUp) {
        Platform::GameObject* object = Platform::GameObject::Create(typeid(T).name());
        object->AddComponent<Platform::Text>();
        object->SetActive(false);
        T& widget = object->AddComponent<T>();
        setUp(widget);
        object->SetActive(true);
        return widget;
    }
    template <class T>
    T& Widget() {
        return Widget<T>([](T&) {});
    }
    template <class T>
    static std::string TextOf(const T& widget) {
        return widget.gameObject().template GetComponent<Platform::Text>()->text();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }

    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
    Product::GameImpl* run = nullptr;

private:
    bool echo_ = Platform::Log::Echo();
};

}  // namespace RunScreenTests
