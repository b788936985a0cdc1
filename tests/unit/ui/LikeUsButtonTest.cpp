/*
 * Checks that the first click on the like button sets OpenedFacebook in the current record and
 * saves it, and that later clicks save nothing. Saving goes through GameStateManager, whose static
 * paths the fixture points at a temporary folder, so the existence of the state file tells whether
 * a save took place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"
#include "ui/LikeUsButton.h"

using Platform::GameObject;
using Zelkor::GameState;
using Zelkor::GameStateManager;

namespace LikeUsButtonTests {

class LikeUsButtonTest : public ::testing::Test {
protected:
    LikeUsButtonTest() {
        GameStateManager::Reset();
        GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
    }
    // Runs before the members are destroyed, so the record and the manager's paths are dropped
    // while the folder and the runtime still exist.
    ~LikeUsButtonTest() override {
        GameState::instance.reset();
        GameStateManager::Reset();
    }
    bool Saved() const { return std::filesystem::exists(GameStateManager::path()); }

    TestSupport::TempDir dir;
    Platform::Runtime runtime;
};

TEST_F(LikeUsButtonTest, TheFirstClickRemembersTheOpenedPageAndSaves) {
    // The state format requires a Version, so a record without one could not be saved.
    GameState::Create()->Version = "1.1.06";
    GameObject* o = GameObject::Create("like");
    auto& button = o->AddComponent<Platform::Button>();
    o->AddComponent<Zelkor::UI::LikeUsButton>();
    ASSERT_FALSE(Saved());

    button.Click();  // attached when created
    EXPECT_TRUE(GameState::instance->OpenedFacebook);
    ASSERT_TRUE(Saved());
    {
        // The inner block closes the stream before the file is removed below.
        std::ifstream file(GameStateManager::path(), std::ios::binary);
        auto stored = GameState::Deserialize(file);
        EXPECT_TRUE(stored->OpenedFacebook);
    }

    // Already remembered: no further save.
    std::filesystem::remove(GameStateManager::path());
    button.Click();
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(GameState::instance->OpenedFacebook);
}

TEST_F(LikeUsButtonTest, WithoutAStateNothingHappens) {
    GameObject* o = GameObject::Create("like");
    o->AddComponent<Platform::Button>();
    auto& like = o->AddComponent<Zelkor::UI::LikeUsButton>();
    // Calls the handler directly, so the missing record is met in the handler itself.
    like.OnClick();
    EXPECT_EQ(GameState::instance, nullptr);
    EXPECT_FALSE(Saved());
}

}  // namespace LikeUsButtonTests
