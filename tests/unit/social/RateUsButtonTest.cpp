/*
 * Checks what a click on the rate button does: it opens the store address held in the settings,
 * sets RatedGame on the game state and saves that state, but saves only if the flag was not set
 * before. The fixture sends saves to a temporary folder and replaces the URL launcher, so a click
 * leaves its traces in `opened`, in GameState::instance and in a file. Settings, launcher and game
 * state are shared by the process, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/settings/Settings.h"
#include "social/ui/RateUsButton.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

using Platform::GameObject;
using Zelkor::GameState;
using Zelkor::GameStateManager;

namespace RateUsButtonTests {

// A player state saved to a temporary folder, the store page set in the settings, and the
// addresses the button opens recorded instead of reaching a browser.
class RateUsButtonTest : public ::testing::Test {
protected:
    RateUsButtonTest() {
        GameStateManager::Reset();
        GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
        Platform::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Store("https://store.example/mirkzal");
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
    }
    ~RateUsButtonTest() override {
        Platform::Log::SetEcho(echo_);
        Store("");
        // The launcher set in the constructor captures `this`, so it must be replaced before the
        // fixture is gone.
        Platform::Device::SetUrlLauncher({});
        GameState::instance.reset();
        GameStateManager::Reset();
    }
    static void Store(const std::string& url) {
        // The address is pasted into the JSON text unescaped, so it must contain no quotes or
        // backslashes.
        Platform::Settings::Current().LoadText(R"({"store_url": ")" + url + R"("})");
    }
    bool Saved() const { return std::filesystem::exists(GameStateManager::path()); }
    Platform::Button& Button() {
        GameObject* o = GameObject::Create("RateButton");
        auto& button = o->AddComponent<Platform::Button>();
        o->AddComponent<Zelkor::Social::UI::RateUsButton>();
        return button;
    }

    TestSupport::TempDir dir;
    Platform::Runtime runtime;
    std::vector<std::string> opened;

private:
    bool echo_ = true;
};

TEST_F(RateUsButtonTest, EveryClickOpensTheStoreAndOnlyTheFirstRemembersTheRatingAndSaves) {
    GameState::Create()->Version = "1.1.06";
    Platform::Button& button = Button();
    button.Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/mirkzal"});
    EXPECT_TRUE(GameState::instance->RatedGame);
    ASSERT_TRUE(Saved());
    {
        // Read back from disk to show that the flag was set before the save, not just in memory
        // afterwards.
        std::ifstream file(GameStateManager::path(), std::ios::binary);
        EXPECT_TRUE(GameState::Deserialize(file)->RatedGame);
    }

    // With the first file removed, a file found after the second click could only come from a
    // second save.
    std::filesystem::remove(GameStateManager::path());
    button.Click();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(Saved());  // already rated: nothing more to keep
}

TEST_F(RateUsButtonTest, WithoutAStorePageNothingOpensButTheRatingIsKept) {
    GameState::Create()->Version = "1.1.06";
    Store("");
    Button().Click();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(GameState::instance->RatedGame);
    EXPECT_TRUE(Saved());
}

}  // namespace RateUsButtonTests
