#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "RemoteConfigManagerTestSupport.h"
#include "platform/scene/GameObject.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/RemoteConfigManager.h"

namespace {

using StateManagerTest::LoggingConfigurable;
using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::State::RemoteConfigManager;
using Menu = RemoteConfigManager::Menu;

class RemoteConfigManagerTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        state = GameState::Create();
        state->Version = "1.1.06";
    }

    LoggingConfigurable& AddConfigurable(const std::string& label, bool failInit = false,
                                         bool failReconfigure = false) {
        return Platform::GameObject::Create(label)->AddComponent<LoggingConfigurable>(
            label, log, failInit, failReconfigure);
    }

    std::shared_ptr<GameState> state;
    std::vector<std::string> log;
};

TEST_F(RemoteConfigManagerTest, ParseJsonGivesTheDictionaryOfAnObjectOnly) {
    struct Case {
        std::optional<std::string> json;
        bool dictionary;
        bool errorEvent;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false, false},  {"", false, false},
        {"[1,2]", false, false},     // not an object: no report
        {"\"text\"", false, false},  //
        {"{", false, false},         // yields no value
        {"{}", true, false},           {R"({"ads":{"banner":true},"x":1})", true, false},
        {R"({"n":1e5})", false, true},  // an integer literal that is not a 64-bit integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.value_or("(absent)"));
        Zelkor::Reporting::BI::Reset();
        EXPECT_EQ(RemoteConfigManager::ParseJson(c.json) != nullptr, c.dictionary);
        EXPECT_EQ(EventNames(), c.errorEvent ? std::vector<std::string>{"ERRORRemoteConfig"}
                                             : std::vector<std::string>{});
    }
}

TEST_F(RemoteConfigManagerTest, AnUpdateIsSuggestedOnlyForAnotherVersion) {
    struct Case {
        const char* json;
        bool suggested;
    };
    const std::vector<Case> cases = {
        {R"({"suggest_update":true})", false},  // latest_v defaults to the build's
        {R"({"suggest_update":true,"latest_v":"1.1.06"})", false},
        {R"({"suggest_update":true,"latest_v":"1.1.07"})", true},
        {R"({"suggest_update":true,"latest_v":"1.0.0"})", true},  // older counts too
        {R"({"suggest_update":"TRUE","latest_v":"2"})", true},
        {R"({"suggest_update":"yes","latest_v":"2"})", false},
        {R"({"suggest_update":false,"latest_v":"2"})", false},
        {R"({"latest_v":"2"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ASSERT_TRUE(RemoteConfigManager::ParseJson(std::string(c.json)));
        EXPECT_EQ(RemoteConfigManager::ShouldNotifyAboutUpdate(), c.suggested);
        EXPECT_FALSE(RemoteConfigManager::ShouldNotifyAboutUpdate());  // cleared
    }
    // A new document recomputes it.
    RemoteConfigManager::ParseJson(std::string(R"({"suggest_update":true,"latest_v":"9"})"));
    RemoteConfigManager::ParseJson(std::string(R"({"suggest_update":false})"));
    EXPECT_FALSE(RemoteConfigManager::ShouldNotifyAboutUpdate());
}

// A JSON object {"pad":"xx..."} of exactly `bytes` bytes.
std::string DocumentOf(std::size_t bytes) {
    return R"({"pad":")" + std::string(bytes - 10, 'x') + R"("})";
}

TEST_F(RemoteConfigManagerTest, AMessageIsTakenOnlyWithANewIdAndOfferedOnce) {
    struct Case {
        std::string json;
        std::optional<std::string> offered;
    };
    const std::string longest(RemoteConfigManager::MAX_MESSAGE_BYTES, 'm');
    const std::vector<Case> cases = {
        {R"({"message_id":5,"message":"old news"})", std::nullopt},  // id already shown
        {R"({"message":"no id"})", std::nullopt},                    // id defaults to the stored
        {R"({"message_id":6,"message":"hello"})", "hello"},
        {R"({"message_id":"6","message":"as text"})", "as text"},
        {R"({"message_id":4294967302,"message":"wrapped"})", "wrapped"},  // low 32 bits: 6
        {R"({"message_id":6,"message":7})", std::nullopt},                // not a text
        {R"({"message_id":6,"message":""})", std::nullopt},
        {R"({"message_id":6})", std::nullopt},
        {R"({"message_id":6,"message":")" + longest + R"("})", longest},
        // Past the bound: refused whole, not cut.
        {R"({"message_id":6,"message":")" + longest + R"(m"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 60));
        RemoteConfigManager::message.reset();
        RemoteConfigManager::messageId = 0;
        state->MessageId = 5;
        ASSERT_TRUE(RemoteConfigManager::ParseJson(c.json));
        EXPECT_EQ(state->MessageId, 5u);  // not shown yet
        EXPECT_EQ(RemoteConfigManager::GetMessage(), c.offered);
        EXPECT_EQ(state->MessageId, c.offered ? 6u : 5u);
        EXPECT_EQ(RemoteConfigManager::GetMessage(), std::nullopt);
    }
}

TEST_F(RemoteConfigManagerTest, TheMessageGoesFirstAndTheUpdateAtTheNextOpportunity) {
    std::vector<std::pair<Menu, std::optional<RemoteConfigManager::Parameters>>> set;
    RemoteConfigManager::SetInterstitialPopupSetter(
        [&set](Menu popup, const std::optional<RemoteConfigManager::Parameters>& parameters) {
            set.emplace_back(popup, parameters);
            return true;
        });
    ASSERT_TRUE(RemoteConfigManager::ParseJson(std::string(
        R"({"suggest_update":true,"latest_v":"2.0","message_id":9,"message":"Big news"})")));

    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::InformationPopup);
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::UpdateGamePopup);
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::None);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].first, Menu::InformationPopup);
    EXPECT_EQ(set[0].second,
              (RemoteConfigManager::Parameters{{std::string("text"), std::string("Big news")}}));
    EXPECT_EQ(set[1].first, Menu::UpdateGamePopup);
    EXPECT_EQ(set[1].second, std::nullopt);
    EXPECT_EQ(state->MessageId, 9u);
    // The numbers are those of the menu enumeration.
    EXPECT_EQ(static_cast<int>(Menu::InformationPopup), 17);
    EXPECT_EQ(static_cast<int>(Menu::UpdateGamePopup), 33);
}

TEST_F(RemoteConfigManagerTest, InitReachesEveryComponentInOrderEvenAfterAFailure) {
    AddConfigurable("a");
    AddConfigurable("b", /*failInit=*/true);
    AddConfigurable("c");
    state->SavedJsonConfig = R"({"k":1})";
    RemoteConfigManager::LoadConfig();
    EXPECT_EQ(log, (std::vector<std::string>{R"(a.Init({"k":1}))", R"(b.Init({"k":1}))",
                                             R"(c.Init({"k":1}))"}));
    auto error = FindEvent("ERRORRemoteConfigInit");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Get("error").ToString(),
              "b (LoggingConfigurable): InvalidOperationException: init broke");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORRemoteConfigInit"});
}

TEST_F(RemoteConfigManagerTest, InitGetsNullWithoutAUsableSavedDocument) {
    AddConfigurable("a");
    for (const std::optional<std::string>& saved :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("[1]")}) {
        log.clear();
        state->SavedJsonConfig = saved;
        RemoteConfigManager::LoadConfig();
        EXPECT_EQ(log, std::vector<std::string>{"a.Init(null)"});
    }
}

TEST_F(RemoteConfigManagerTest, ASavedMessageNeverOfferedIsOfferedAfterTheNextLaunch) {
    state->SavedJsonConfig = R"({"message_id":2,"message":"still waiting"})";
    RemoteConfigManager::LoadConfig();
    EXPECT_EQ(RemoteConfigManager::GetMessage(), "still waiting");
}

TEST_F(RemoteConfigManagerTest, AChangedDocumentReconfiguresInOrderAndIsKept) {
    AddConfigurable("a", false, /*failReconfigure=*/true);
    AddConfigurable("b");
    state->SavedJsonConfig = R"({"v":1})";
    RemoteConfigManager::LoadConfig();
    log.clear();

    // A component registered after the load gets no Init, only later reconfigurations.
    AddConfigurable("late");
    EXPECT_TRUE(log.empty());

    RemoteConfigManager::OnConfigLoaded(R"({"v":2})");
    EXPECT_EQ(log,
              (std::vector<std::string>{R"(a.Reconfigure({"v":2}))", R"(b.Reconfigure({"v":2}))",
                                        R"(late.Reconfigure({"v":2}))"}));
    EXPECT_EQ(state->SavedJsonConfig, R"({"v":2})");  // kept although "a" failed
    auto error = FindEvent("ERRORRemoteReconfigure");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Get("error").ToString(),
              "a (LoggingConfigurable): InvalidOperationException: reconfigure broke");
}

TEST_F(RemoteConfigManagerTest, DownloadsThatChangeNothingOrDoNotParseAreDropped) {
    AddConfigurable("a");
    state->SavedJsonConfig = R"({"v":1})";
    struct Case {
        const char* json;
        const char* event;  // expected error event, or null
    };
    for (const Case& c : {Case{R"({"v":1})", nullptr}, Case{"[1,2,3]", nullptr},
                          Case{"not json", nullptr}, Case{R"({"v":1e5})", "ERRORRemoteConfig"}}) {
        SCOPED_TRACE(c.json);
        Zelkor::Reporting::BI::Reset();
        log.clear();
        RemoteConfigManager::OnConfigLoaded(c.json);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(state->SavedJsonConfig, R"({"v":1})");
        EXPECT_EQ(EventNames(),
                  c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    }
    // An empty saved document does not count as the same as an empty download.
    state->SavedJsonConfig = "";
    RemoteConfigManager::OnConfigLoaded("");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state->SavedJsonConfig, "");
}

TEST_F(RemoteConfigManagerTest, OnlyDocumentsWithinTheBoundAreUsedAndKept) {
    AddConfigurable("a");
    const std::string within = DocumentOf(RemoteConfigManager::MAX_DOCUMENT_BYTES);
    const std::string past = DocumentOf(RemoteConfigManager::MAX_DOCUMENT_BYTES + 1);

    // A saved document past the bound (from an older launch) is dropped from the state,
    // so the next save does not write it again.
    state->SavedJsonConfig = past;
    RemoteConfigManager::LoadConfig();
    EXPECT_EQ(log, std::vector<std::string>{"a.Init(null)"});
    EXPECT_EQ(state->SavedJsonConfig, std::nullopt);

    log.clear();
    RemoteConfigManager::OnConfigLoaded(past);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state->SavedJsonConfig, std::nullopt);

    RemoteConfigManager::OnConfigLoaded(within);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(state->SavedJsonConfig, within);
    // A later document past the bound leaves the kept one.
    RemoteConfigManager::OnConfigLoaded(past);
    EXPECT_EQ(state->SavedJsonConfig, within);

    log.clear();
    state->SavedJsonConfig = within;
    RemoteConfigManager::LoadConfig();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0], "a.Init(null)");
    EXPECT_EQ(state->SavedJsonConfig, within);
}

TEST_F(RemoteConfigManagerTest, ADestroyedComponentIsNoLongerCalled) {
    LoggingConfigurable& a = AddConfigurable("a");
    RemoteConfigManager::Register(AddConfigurable("b"));  // registered twice: called twice
    EXPECT_EQ(RemoteConfigManager::configurables().size(), 3u);
    Platform::GameObject::DestroyImmediate(&a.gameObject());
    EXPECT_EQ(RemoteConfigManager::configurables().size(), 2u);
    RemoteConfigManager::LoadConfig();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Init(null)", "b.Init(null)"}));
}

TEST_F(RemoteConfigManagerTest, TheComponentIsTheInstanceAcrossSceneLoads) {
    EXPECT_EQ(RemoteConfigManager::instance, nullptr);
    auto& manager = Platform::GameObject::Create("remote")->AddComponent<RemoteConfigManager>();
    EXPECT_EQ(RemoteConfigManager::instance, &manager);
    runtime->RegisterScene("next", [](Platform::Scene&) {});
    runtime->LoadScene("next");
    EXPECT_EQ(RemoteConfigManager::instance, &manager);
    EXPECT_TRUE(runtime->IsAlive(&manager.gameObject()));
    Platform::GameObject::DestroyImmediate(&manager.gameObject());
    EXPECT_EQ(RemoteConfigManager::instance, nullptr);
}

}  // namespace

TEST_F(RemoteConfigManagerTest, ARefusedMessageOrUpdateKeepsWaiting) {
    bool accept = false;
    int offers = 0;
    RemoteConfigManager::SetInterstitialPopupSetter(
        [&](Menu, const std::optional<RemoteConfigManager::Parameters>&) {
            ++offers;
            return accept;
        });
    ASSERT_TRUE(RemoteConfigManager::ParseJson(std::string(
        R"({"suggest_update":true,"latest_v":"2.0","message_id":9,"message":"Big news"})")));
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::None);
    EXPECT_NE(state->MessageId, 9u);  // not shown
    accept = true;
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::InformationPopup);
    EXPECT_EQ(state->MessageId, 9u);
    accept = false;
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::None);
    accept = true;
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::UpdateGamePopup);
    EXPECT_EQ(RemoteConfigManager::ChooseRemoteMessagePopup(), Menu::None);
    EXPECT_EQ(offers, 4);
}
