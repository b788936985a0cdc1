// The social network as the game sets it up at start: only with the social service on and
// a server set, its session read from the data folder.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "content/GameServices.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HttpSocialNetwork.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "social/FacebookManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace SocialServicesTests {

using Zelkor::Social::FacebookManager;

// Each row starts the services once, in its own data folder holding a session file that is still
// valid, so only the settings decide the outcome. Without a server address there is no manager.
// The address alone is enough, since the service counts as on when the settings are silent.
// Switching the service off wins over an address, and an empty address counts as none even with
// the service on.
TEST(SocialServices, TheManagerIsThereOnlyWithTheServiceOnAndAServerSet) {
    struct Case {
        const char* settings;
        bool connected;
    };
    const Case cases[] = {
        {"{}", false},
        {R"({"social_url": "http://127.0.0.1:1"})", true},
        {R"({"social_url": "http://127.0.0.1:1", "services": {"social": false}})", false},
        {R"({"social_url": "", "services": {"social": true}})", false},
    };
    const bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    // The current settings are shared by the whole process, so they are copied before the first
    // row and put back after the last.
    const Platform::Settings saved = Platform::Settings::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        TestSupport::TempDir data;
        Platform::Storage::SetDataDirectory(data.Path());
        // A session an earlier launch kept.
        Platform::Storage::WriteAllText(
            data / Platform::HttpSocialNetwork::kSessionFile,
            R"({"user_id":"1001","access_token":"t","granted":["public_profile"],"expires_at":)" +
                std::to_string(std::time(nullptr) + 3600) + "}");
        Zelkor::GameStateManager::Reset();
        // LoadText lays a row over what is already there, so each row begins again from the saved
        // copy; otherwise the third row's disabled service could carry over.
        Platform::Settings::Current() = saved;
        Platform::Settings::Current().LoadText(c.settings);
        int loggedIn = 0;
        // Subscribed before Start, so an announcement made during the start is counted as well as
        // one made in the first frame.
        const auto token = FacebookManager::OnLoggedIn.Add([&loggedIn] { ++loggedIn; });
        {
            // The runtime has a block of its own because the check after it expects the manager to
            // be gone once the runtime is destroyed.
            Platform::Runtime runtime;
            ASSERT_TRUE(Content::GameServices::Start());
            EXPECT_EQ(FacebookManager::instance != nullptr, c.connected);
            runtime.Frame(1.0 / 60);
            EXPECT_EQ(FacebookManager::LoggedIn(), c.connected);
            EXPECT_EQ(loggedIn, c.connected ? 1 : 0) << "a stored session is announced";
            if (c.connected) {
                auto* network =
                    dynamic_cast<Platform::HttpSocialNetwork*>(FacebookManager::instance->Network());
                ASSERT_NE(network, nullptr);
                EXPECT_EQ(network->options().url, "http://127.0.0.1:1");
                EXPECT_EQ(network->options().appId, "mirkzal");
                EXPECT_EQ(network->options().sessionFile,
                          data / Platform::HttpSocialNetwork::kSessionFile);
                EXPECT_EQ(FacebookManager::CurrentUserId(), "1001");
            }
        }
        EXPECT_EQ(FacebookManager::instance, nullptr);
        // The handler holds a reference to this row's counter and must be removed before the
        // counter goes out of scope.
        FacebookManager::OnLoggedIn.Remove(token);
        FacebookManager::grantedPermissions.clear();
        Zelkor::GameStateManager::Reset();
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameState::instance.reset();
    }
    Platform::Settings::Current() = saved;
    Platform::Storage::SetDataDirectory({});
    Platform::Log::SetEcho(echo);
}

}  // namespace SocialServicesTests
