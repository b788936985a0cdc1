// The built-in player in the whole game, in this process, on a simulated screen of a
// window's size: the menus are laid out for that screen, so its presses must land where
// the buttons are drawn there.
#include <gtest/gtest.h>

#include <fstream>

#include "app/AutoPlayer.h"
#include "content/GameServices.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/menus/MenuTemplates.h"
#include "platform/backends/headless/HeadlessFrontEnd.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"
#include "ui/UIManager.h"

TEST(AutoPlayer, StartsARunFromTheMainMenuOnAWindowSizedScreen) {
    const bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    TestSupport::TempDir data;
    {
        // A player who has played before: the game opens on the main menu.
        auto record = Zelkor::GameState::Create();
        record->Version = "1.1.06";
        record->Visits = 3;
        record->Games = 5;
        record->CurrentLevel = 1;
        record->LastLevel = 1;
        std::ofstream file(data / "dat.a", std::ios::binary);
        Zelkor::GameState::Serialize(file, *record);
        Zelkor::GameState::instance.reset();
    }
    Platform::Storage::SetDataDirectory(data.Path());
    Zelkor::GameStateManager::Reset();

    long long games = 0;
    std::string menu;
    {
        Platform::Runtime runtime;
        ASSERT_TRUE(Content::GameServices::Start());
        Content::Menus::MenuTemplates::Register(runtime);
        Content::MainScene::Register(runtime);
        Content::LoadingScene::Register(runtime);
        runtime.LoadScene(Content::LoadingScene::kName);
        Platform::GameObject* player = Platform::GameObject::Create("AutoPlayer");
        App::AutoPlayer& autoPlayer = player->AddComponent<App::AutoPlayer>();
        runtime.DontDestroyOnLoad(player);

        Platform::HeadlessFrontEnd frontEnd(1280, 720);
        Platform::RunLimits limits;
        // Long enough to load, to see the main menu and to press its play button; too
        // short for the sun to end an idle run and let the player start one by itself.
        limits.seconds = 8;
        frontEnd.Run(runtime, limits);
        EXPECT_EQ(Platform::Screen::width(), 1280);
        EXPECT_EQ(autoPlayer.runsStarted, 1);
        games = Zelkor::GameState::instance->Games;
        menu =
            Zelkor::UI::UIManager::instance != nullptr
                ? std::string(Zelkor::Utils::EnumText(Zelkor::UI::UIManager::instance->currentMenu))
                : "";
    }
    EXPECT_EQ(games, 6);
    EXPECT_EQ(menu, "GameGuiMenu");
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
    Zelkor::GameStateManager::Reset();
    Zelkor::Reporting::BI::Reset();
    Zelkor::GameState::instance.reset();
    Platform::Log::SetEcho(echo);
}
