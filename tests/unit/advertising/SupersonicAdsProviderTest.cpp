// The network adapter over a stand-in network, on its own and under the ads manager.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "advertising/Ads.h"
#include "advertising/SupersonicAdsProvider.h"
#include "gameplay/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/InstallAttribution.h"
#include "platform/settings/Settings.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/RemoteConfigManager.h"
#include "support/FakeAdNetwork.h"

namespace SupersonicTest {

using Zelkor::Advertising::Ads;
using Zelkor::Advertising::SupersonicAdsProvider;
using Placement = Zelkor::Advertising::AdsConfig::Placement;

// Each test starts and ends with cleared statics, because the ads manager, the adapter, the event
// queue, the remote config and the game state are shared by the whole process and would leak into
// the next test. The adapter owns the network; the fixture keeps only a raw pointer, with which
// the tests script it and read the calls it received.
class Adapter : public ::testing::Test {
protected:
    Adapter() {
        Zelkor::Reporting::BI::Reset();
        Zelkor::State::RemoteConfigManager::Reset();
        Ads::ResetStatics();
        SupersonicAdsProvider::Reset();
        Zelkor::GameState::instance = Zelkor::GameState::Create();
        auto fake = std::make_unique<TestSupport::FakeAdNetwork>();
        // Taken before the move below, which leaves `fake` empty. The pointer is good only as long
        // as the adapter keeps the network.
        network = fake.get();
        SupersonicAdsProvider::SetNetwork(std::move(fake), "1a2b3c4d");
        Platform::Time::SetTimeScale(1);
    }
    ~Adapter() override {
        // The object goes first, so the manager is torn down before the adapter, the game state
        // and the statics are reset. It is null in a test that never calls Manager().
        if (object != nullptr) Platform::GameObject::DestroyImmediate(object);
        SupersonicAdsProvider::Reset();
        Zelkor::GameState::instance = nullptr;
        Zelkor::State::RemoteConfigManager::Reset();
        Zelkor::Reporting::BI::Reset();
        Ads::ResetStatics();
        // Tests add listeners that capture their own locals by reference. These events are static
        // and outlive the test, so a listener left behind would be called with dangling
        // references.
        Ads::OnRewardedVideoCreditedEvent.Clear();
        Ads::OnRewardedVideoClosedEvent.Clear();
        Ads::OnStaticAdShowFailedEvent.Clear();
        Platform::Time::SetTimeScale(1);
    }
    static SupersonicAdsProvider& adapter() { return SupersonicAdsProvider::instance(); }
    // The manager with the adapter in all three lists, configured.
    Ads& Manager() {
        // The object stays inactive while the component is added and its lists are filled, so the
        // manager comes alive with the lists complete. Init follows the activation.
        object = Platform::GameObject::Create("Ads");
        object->SetActive(false);
        Ads& ads = object->AddComponent<Ads>();
        const Ads::ProviderUsage supersonic{Ads::Provider::Supersonic, 1};
        ads.staticAdProviders = ads.rewardedVideoProviders = ads.offerWallProviders = {supersonic};
        object->SetActive(true);
        ads.Init(nullptr);
        return ads;
    }
    // Returns the names in the order they were queued. Reading does not empty the queue, so a test
    // sees everything since the last BI::Reset and has to compare the whole sequence.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
            names.push_back(event->Get("event").ToString());
        }
        return names;
    }

    // As a member it exists before the constructor body runs and is destroyed only after the
    // destructor body, so the object created by Manager() never outlives it.
    Platform::Runtime runtime;
    TestSupport::FakeAdNetwork* network = nullptr;
    Platform::GameObject* object = nullptr;
};

TEST_F(Adapter, InitialisesTheNetworkOnceAndLoadsTheBannerWhenReady) {
    Manager();
    // Three lists name the adapter; the network is initialised once, with the key, and
    // an interstitial is loaded for each placement with a chance.
    EXPECT_EQ(network->calls,
              (std::vector<std::string>{"Init 1a2b3c4d", "LoadInterstitial", "LoadInterstitial"}));
    // The tests raise the network's notifications by hand. The banner is missing from the calls
    // above because it waits for this one, while the interstitials are requested without waiting.
    network->OnInitSuccess.Raise();
    EXPECT_EQ(network->calls.back(), "LoadBanner 960x60");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"SupersonicAdsProviderInitSuccess"});
    EXPECT_EQ(adapter().TypeName(), "Zelkor.Advertising.SupersonicAdsProvider");
}

// Two conditions must hold together: the network has reported an ad ready, and it still says so
// when asked. The test first gives the answer without the report, then both, then takes the answer
// away again.
TEST_F(Adapter, AnInterstitialIsOnlyShownOnceTheNetworkReportedItReady) {
    Manager();
    network->interstitialReady = true;  // the network would show one, but has not said so
    EXPECT_FALSE(adapter().CanShowStaticAd());
    EXPECT_FALSE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    network->FinishLoading();
    EXPECT_TRUE(adapter().CanShowStaticAd());
    network->interstitialReady = false;
    EXPECT_FALSE(adapter().CanShowStaticAd());
}

// Spaces become underscores, while colons and full stops are dropped: "No Fill: code 509." turns
// into "No_Fill_code_509". The first check calls the conversion directly, the rest go through the
// notifications.
TEST_F(Adapter, NotificationsBecomeEventsWithTheirNamesCleaned) {
    EXPECT_EQ(SupersonicAdsProvider::CustomEventName("InterstitialOnAdLoadFailed No Fill: code 509."),
              "InterstitialOnAdLoadFailed_No_Fill_code_509");
    Manager();
    // Without fill, FinishLoading reports a failure instead of a ready ad. Manager() requested two
    // loads, but one FinishLoading gives one event.
    network->fill = false;
    network->FinishLoading();
    network->OnBannerLoaded.Raise();
    // Only the reason is raised; the adapter puts the event's name in front of it before cleaning
    // the whole.
    network->OnBannerLoadFailed.Raise("timed out. retry: later");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"InterstitialOnAdLoadFailed_No_Fill_code_509",
                                                      "BannerOnAdLoadedEvent",
                                                      "BannerOnAdLoadFailedEvent_timed_out_retry_later"}));
}

namespace {

// Keeps what the game passes the install-attribution service.
class RecordingAttribution : public Platform::InstallAttribution {
public:
    // The list is borrowed and must outlive the recorder. The test needs it outside because the
    // recorder itself is handed over to the service.
    explicit RecordingAttribution(std::vector<std::map<std::string, std::string>>& data)
        : data_(data) {}
    std::optional<std::string> InstallId() override { return "install-1"; }
    void AddAdditionalData(const std::map<std::string, std::string>& data) override {
        data_.push_back(data);
    }

private:
    std::vector<std::map<std::string, std::string>>& data_;
};

}  // namespace

// SendCustomEvents is called directly, so no manager or network notification takes part. The four
// cases are all the combinations of the two switches, and a switch that is not given counts as on.
TEST_F(Adapter, TheAnalyticsAndAttributionSwitchesDecideWhoHearsOfTheNotifications) {
    struct Case {
        const char* services;
        bool analytics;
        bool attribution;
    };
    const std::vector<Case> cases = {
        {R"({"services": {}})", true, true},
        {R"({"services": {"analytics": false}})", false, true},
        {R"({"services": {"attribution": false}})", true, false},
        {R"({"services": {"analytics": false, "attribution": false}})", false, false},
    };
    // A copy, not a reference: Current() is overwritten in each round and has to be put back at
    // the end.
    const Platform::Settings saved = Platform::Settings::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.services);
        // Starting again from the saved settings keeps a switch turned off by one case from
        // lingering in the next.
        Platform::Settings::Current() = saved;
        Platform::Settings::Current().LoadText(c.services);
        std::vector<std::map<std::string, std::string>> passed;
        Platform::InstallAttribution::Set(std::make_unique<RecordingAttribution>(passed));
        // Empties the queue, so that EventNames() below returns only what this case sent.
        Zelkor::Reporting::BI::Reset();
        SupersonicAdsProvider::SendCustomEvents("BannerOnAdLoadFailedEvent timed out.");
        const std::string name = "BannerOnAdLoadFailedEvent_timed_out";
        EXPECT_EQ(EventNames(), c.analytics ? std::vector<std::string>{name}
                                            : std::vector<std::string>{});
        using Passed = std::vector<std::map<std::string, std::string>>;
        // Attribution is expected to receive a single call with a single entry, in which the
        // cleaned name is both key and value.
        const Passed expected = c.attribution ? Passed{{{name, name}}} : Passed{};
        EXPECT_EQ(passed, expected);
    }
    // The last recorder still refers to a list that ended with its loop round, so it has to be
    // dropped before anything else uses the service.
    Platform::InstallAttribution::Set(nullptr);
    Platform::Settings::Current() = saved;
}

TEST_F(Adapter, AnInterstitialPausesTheGameWhileItCoversItAndReportsItsClose) {
    Manager();
    network->FinishLoading();
    ASSERT_TRUE(Ads::ShouldShowStaticAd(Placement::GameOver, false));
    Ads::ShowStaticAd(Placement::GameOver);
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused());
    network->CloseInterstitial();
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
    // The order matters: the attempt is queued before the network reports the ad opened, and
    // StaticAdClosed comes before the adapter's own event for the close.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{
                                "InterstitialOnAdReady", "StaticAdShowAttempt",
                                "InterstitialOnAdOpenedEvent", "InterstitialOnAdShowSucceededEvent",
                                "StaticAdClosed", "InterstitialOnAdClosedEvent"}));
    // Index 1 is StaticAdShowAttempt, which carries the type name of the provider that was asked
    // to show.
    EXPECT_EQ(Zelkor::Reporting::BI::eventsQueue[1]->Get("type").ToString(),
              "Zelkor.Advertising.SupersonicAdsProvider");
    // The next one is loaded after the close.
    EXPECT_EQ(network->calls.back(), "LoadInterstitial");

    // A game the player had paused stays paused after the ad.
    network->FinishLoading();
    // The pause now exists before the ad opens. In the first half the close resumed the game; here
    // it must not, so the adapter may undo only a pause of its own making.
    Zelkor::Gameplay::Engine::OnGamePaused();
    ASSERT_TRUE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    Ads::ShowStaticAd(Placement::GameOver);
    network->CloseInterstitial();
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused());
}

// The two formats end differently: a failed interstitial raises its own failure event, while a
// failed video counts as closed and must give no credit.
TEST_F(Adapter, AFailedShowEndsTheWaitAndLeavesTheGameRunning) {
    Manager();
    int staticFailed = 0, videoClosed = 0, credited = 0;
    Ads::OnStaticAdShowFailedEvent.Add([&] { ++staticFailed; });
    Ads::OnRewardedVideoClosedEvent.Add([&] { ++videoClosed; });
    Ads::OnRewardedVideoCreditedEvent.Add([&](int) { ++credited; });
    network->FinishLoading();
    network->MakeRewardedVideoAvailable();
    // Set only after both ads are available, so that the checks before each show pass and it is
    // the show itself that fails.
    network->failShows = true;
    ASSERT_TRUE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    Ads::ShowStaticAd(Placement::GameOver);
    ASSERT_TRUE(Ads::CanShowRewardedVideo());
    Ads::ShowRewardedVideo();
    EXPECT_EQ(staticFailed, 1);
    EXPECT_EQ(videoClosed, 1);
    EXPECT_EQ(credited, 0);
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
}

TEST_F(Adapter, RegisteringTwiceSubscribesOnceAndUnregisteringAllowsIt) {
    Ads& ads = Manager();
    std::vector<int> credits;
    Ads::OnRewardedVideoCreditedEvent.Add([&](int amount) { credits.push_back(amount); });
    // Manager() has already registered the adapter. A second subscription would credit the same
    // video twice, giving {40, 40} instead of {40} below.
    adapter().RegisterEvents();
    network->MakeRewardedVideoAvailable();
    ASSERT_TRUE(Ads::CanShowRewardedVideo());
    EXPECT_EQ(Ads::nextRewardValue, 40);
    Ads::ShowRewardedVideo();
    network->WatchRewardedVideo(40);
    EXPECT_EQ(credits, std::vector<int>{40});
    EXPECT_EQ(ads.rewardedVideosShown, 1);

    // The manager is disabled and enabled again (its object switched off and on).
    object->SetActive(false);
    network->WatchRewardedVideo(40);
    EXPECT_EQ(credits, std::vector<int>{40});
    object->SetActive(true);
    // Registers again on top of the activation. The list must grow by exactly one entry: none
    // would mean unregistering had not cleared the way, two would mean a double subscription.
    adapter().RegisterEvents();
    network->WatchRewardedVideo(40);
    EXPECT_EQ(credits, (std::vector<int>{40, 40}));
}

TEST_F(Adapter, WithoutANetworkNothingCanShow) {
    // Drops the network set by the constructor. This has to come before Manager(), which collects
    // the usable providers, and `network` must not be used afterwards.
    SupersonicAdsProvider::Reset();
    Ads& ads = Manager();
    EXPECT_TRUE(ads.usedProviders.empty());
    EXPECT_FALSE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    EXPECT_FALSE(Ads::CanShowRewardedVideo());
    EXPECT_FALSE(Ads::CanShowOfferWall());
}

TEST_F(Adapter, PausesAreForwardedToTheNetwork) {
    Ads& ads = Manager();
    ads.OnApplicationPause(true);
    ads.OnApplicationPause(false);
    // Only the last two calls matter. Manager() has already caused an initialisation and two
    // loads, so stepping back two from the end stays in range.
    const std::vector<std::string> tail(network->calls.end() - 2, network->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Pause", "Resume"}));
}

}  // namespace SupersonicTest
