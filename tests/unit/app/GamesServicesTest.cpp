// The games service as the game sets it up at start: on by default with the game's
// achievements, off with its switch, and made to fail by its failure setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ServicesLaunch.h"
#include "content/GameServices.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/LocalGamesService.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "social/GameAchievements.h"
#include "social/GooglePlayManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace GamesServicesTests {

using Product::Social::GameAchievements;
using Zelkor::Social::GooglePlayManager;

// Presence and sign-in are separate: an unreachable service still exists but refuses the sign-in,
// while a service switched off leaves both instances null. Each case gets its own launch, so
// nothing saved by one is seen by the next.
TEST(GamesServices, TheSettingsChooseTheServiceAndWhetherItCanBeReached) {
    struct Case {
        const char* settings;
        bool present;
        bool signsIn;
    };
    const Case cases[] = {
        {"{}", true, true},
        {R"({"games_sandbox_failure": "unreachable"})", true, false},
        {R"({"services": {"games": false}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        AppTest::ServicesLaunch launch(c.settings);
        {
            // The inner block ends the runtime before the last two checks, which look at what
            // remains after the game has shut down.
            Platform::Runtime runtime;
            ASSERT_TRUE(Content::GameServices::Start());
            runtime.Frame(1.0 / 60);
            ASSERT_EQ(GooglePlayManager::instance != nullptr, c.present);
            ASSERT_EQ(GameAchievements::instance != nullptr, c.present);
            // Signed out, or without the service, these send nothing and never fail.
            GameAchievements::GrantScoreAchievementIfEligible(6000);
            GameAchievements::GrantCoinsAchievementIfEligible(2000);
            if (c.present) {
                EXPECT_EQ(GameAchievements::instance->scoreAchievements.achievements.size(), 4u);
                // The index has moved past all four entries for a score of 6000, although nothing
                // could be sent yet.
                EXPECT_EQ(GameAchievements::instance->scoreAchievements.index, 4)
                    << "passed while signed out";
                auto* service =
                    dynamic_cast<Platform::LocalGamesService*>(GooglePlayManager::instance->Service());
                ASSERT_NE(service, nullptr);
                EXPECT_EQ(service->Achievements().size(), 5u);
                GooglePlayManager::instance->Login();
                // Login only starts the sign-in; it takes this confirmation and one more frame
                // before the result shows.
                service->ConfirmSignIn();
                runtime.Frame(1.0 / 60);
                EXPECT_EQ(GooglePlayManager::LoggedIn(), c.signsIn);
                if (c.signsIn) {
                    // Nothing is granted again after the sign-in, so the unlocks must come from
                    // the grants made while signed out.
                    for (const auto& achievement : service->Achievements()) {
                        EXPECT_TRUE(achievement.unlocked) << achievement.id << " unlocked at the sign-in";
                    }
                }
            }
        }
        EXPECT_EQ(GooglePlayManager::instance, nullptr);
        // The file appears only in the case that signed in.
        EXPECT_EQ(std::filesystem::exists(launch.data / Content::GameServices::kGamesFile),
                  c.signsIn);
    }
}

}  // namespace GamesServicesTests
