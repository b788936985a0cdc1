#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "RemoteConfigManagerTestSupport.h"
#include "collections/CollectionsExtensions.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"
#include "state/RemoteConfigManager.h"
#include "support/LocalHttpServer.h"

// The remote configuration over real HTTP: a local server serves the document, the state
// manager's load starts the download, the web client is polled every frame.

namespace {

using StateManagerTest::LoggingConfigurable;
using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::GameStateManager;
using Zelkor::State::RemoteConfigManager;

std::string UrlEncoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

class RemoteConfigDownload : public ManagerTest {
protected:
    void TearDown() override {
        Platform::Settings::Current().LoadText(R"({"remote_config_url":""})");
        ManagerTest::TearDown();
    }

    // A launch: the game's persistent object with the remote configuration, the saver and
    // two configurables, then the load.
    void Launch(const std::string& url) {
        NewProcess();
        log.clear();
        Platform::Settings::Current().LoadText(Zelkor::Collections::CollectionsExtensions::ToJson(
            std::vector<std::pair<std::string, std::string>>{{"remote_config_url", url}}));
        web = &runtime->GetService<Platform::HttpClient>();
        runtime->onFrameStart().Add([this] { web->Poll(); });
        Platform::GameObject* services = Platform::GameObject::Create("services");
        services->AddComponent<RemoteConfigManager>();
        services->AddComponent<Zelkor::GameStateSaver>();
        services->AddComponent<LoggingConfigurable>("ads", log);
        services->AddComponent<LoggingConfigurable>("other", log);
        GameStateManager::Load();
    }

    std::string Serving(const std::string& document, int status = 200) {
        return server.Url("/config?doc=" + UrlEncoded(document) +
                          "&status=" + std::to_string(status));
    }

    // Runs frames until the download has been answered and handled; false after 15 s.
    bool RunUntilAnswered() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        runtime->Frame(1.0 / 60.0);
        while (web->Pending() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime->Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The routine hears of the answer in the frame it arrives, or the next.
        runtime->Frame(1.0 / 60.0);
        runtime->Frame(1.0 / 60.0);
        return true;
    }

    TestSupport::LocalHttpServer server;
    Platform::HttpClient* web = nullptr;
    std::vector<std::string> log;
};

const std::string kDocument = R"({"ads":{"interstitials":true},"message_id":3,"message":"Hi"})";

TEST_F(RemoteConfigDownload, FirstLaunchInitsWithNothingThenReconfiguresAndKeepsTheDocument) {
    Launch(Serving(kDocument));
    EXPECT_EQ(log, (std::vector<std::string>{"ads.Init(null)", "other.Init(null)"}));
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(log, (std::vector<std::string>{"ads.Init(null)", "other.Init(null)",
                                             "ads.Reconfigure(" + kDocument + ")",
                                             "other.Reconfigure(" + kDocument + ")"}));
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->SavedJsonConfig, kDocument);
    // The message came with it, once; its id reaches the file with the next save.
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(),
              RemoteConfigManager::Menu::InformationPopup);
    runtime->DeliverQuit();
    EXPECT_EQ(Stored(StatePath())->SavedJsonConfig, kDocument);
    EXPECT_EQ(Stored(StatePath())->MessageId, 3u);

    // The next launch starts from the saved document; the same download changes nothing.
    Launch(Serving(kDocument));
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(log, (std::vector<std::string>{"ads.Init(" + kDocument + ")",
                                             "other.Init(" + kDocument + ")"}));
    EXPECT_EQ(RemoteConfigManager::GetMessage(), std::nullopt);  // id 3 was shown

    // A changed document reconfigures.
    const std::string changed = R"({"ads":{"interstitials":false}})";
    Launch(Serving(changed));
    ASSERT_TRUE(RunUntilAnswered());
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "ads.Reconfigure(" + changed + ")");
    EXPECT_EQ(GameState::instance->SavedJsonConfig, changed);
}

TEST_F(RemoteConfigDownload, FailedOrUnusableDownloadsLeaveTheSavedSettings) {
    struct Case {
        const char* name;
        std::string url;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"server error", Serving(R"({"v":2})", 500), {}},
        {"not found", Serving(R"({"v":2})", 404), {}},
        {"no such path", server.Url("/missing"), {}},
        {"an array", Serving("[1,2]"), {}},
        {"a bad number", Serving(R"({"v":1e5})"), {"ERRORRemoteConfig"}},
        // A valid document past the bound, sent without a length: the transfer stops.
        {"past the bound",
         server.Url("/big?json=1&chunked=1&bytes=" +
                    std::to_string(RemoteConfigManager::MAX_DOCUMENT_BYTES + 1)),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(StatePath(), Encode([](GameState& s) { s.SavedJsonConfig = R"({"v":1})"; }));
        Launch(c.url);
        ASSERT_TRUE(RunUntilAnswered());
        EXPECT_EQ(log,
                  (std::vector<std::string>{R"(ads.Init({"v":1}))", R"(other.Init({"v":1}))"}));
        ASSERT_TRUE(GameState::instance);
        EXPECT_EQ(GameState::instance->SavedJsonConfig, R"({"v":1})");
        EXPECT_EQ(EventNames(), c.events);
    }
}

TEST_F(RemoteConfigDownload, WithoutAnAddressNothingIsRequested) {
    Launch("");
    EXPECT_EQ(web->Pending(), 0u);
    for (int i = 0; i < 5; ++i) runtime->Frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"ads.Init(null)", "other.Init(null)"}));
    EXPECT_FALSE(GameState::instance->SavedJsonConfig);
}

TEST_F(RemoteConfigDownload, AnUnreadableStateStartsNoConfiguration) {
    WriteBytes(StatePath(), std::string("\x00", 1));  // field 0: a format error
    Launch(Serving(kDocument));
    EXPECT_FALSE(GameState::instance);
    EXPECT_EQ(web->Pending(), 0u);
    EXPECT_TRUE(log.empty());
}

}  // namespace
