// The ads manager over stand-in providers: the remote "ads" keys, the choice of a
// provider, the notifications and the analytics events.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "advertising/Ads.h"
#include "advertising/IOfferWallProvider.h"
#include "advertising/IRewardedVideoAdsProvider.h"
#include "advertising/IStaticAdsProvider.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/AdvertisingIdSource.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/RemoteConfigManager.h"

namespace AdsTest {

using Zelkor::Advertising::Ads;
using Zelkor::Advertising::AdsConfig;
using Placement = Zelkor::Advertising::AdsConfig::Placement;
using Provider = Zelkor::Advertising::Ads::Provider;
using Log = std::vector<std::string>;

// A provider of all three kinds that writes "<name>:<call>" for every call.
class StandInProvider : public Zelkor::Advertising::IStaticAdsProvider,
                        public Zelkor::Advertising::IRewardedVideoAdsProvider,
                        public Zelkor::Advertising::IOfferWallProvider {
public:
    StandInProvider(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    // What the CanShow questions answer. The questions themselves are not logged, so the log holds
    // only the commands the manager gave.
    bool canShowStatic = false, canShowVideo = false, canShowWall = false;
    bool clickCloses = false;

    void Init() override { Write("Init"); }
    void RegisterEvents() override { Write("Register"); }
    void UnregisterEvents() override { Write("Unregister"); }
    void OnPauseChanged(bool isPaused) override { Write(isPaused ? "Pause" : "Resume"); }
    // Analytics events are expected to carry this text as their "type", such as "Test.A".
    std::string TypeName() const override { return "Test." + name_; }
    bool clickClosesStaticAd() const override { return clickCloses; }
    void InitStaticAd(AdsConfig::Placement placement) override {
        Write("InitStaticAd " + Zelkor::Utils::EnumText(placement));
    }
    void LoadStaticAd() override { Write("LoadStaticAd"); }
    bool CanShowStaticAd() override { return canShowStatic; }
    void ShowStaticAd() override { Write("ShowStaticAd"); }
    void DestroyStaticAd() override { Write("DestroyStaticAd"); }
    void InitRewardedVideo() override { Write("InitRewardedVideo"); }
    void LoadRewardedVideo() override { Write("LoadRewardedVideo"); }
    bool CanShowRewardedVideo() override { return canShowVideo; }
    void ShowRewardedVideo() override { Write("ShowRewardedVideo"); }
    void InitOfferWall() override { Write("InitOfferWall"); }
    bool CanShowOfferWall() override { return canShowWall; }
    void ShowOfferWall() override { Write("ShowOfferWall"); }

private:
    void Write(const std::string& call) { log_.push_back(name_ + ":" + call); }
    // A and B share one log, so the order of calls across both providers can be compared as a
    // single list.
    Log& log_;
    std::string name_;
};

// The manager with Vungle and MoPub resolving to the stand-ins A and B.
class TestAds : public Ads {
public:
    std::map<Provider, Zelkor::Advertising::IAdsProvider*> providers;
    Zelkor::Advertising::IAdsProvider* ResolveProvider(Provider provider) override {
        auto found = providers.find(provider);
        return found != providers.end() ? found->second : nullptr;
    }
};

class FailingIdSource : public Platform::AdvertisingIdSource {
public:
    int queries = 0;
    Info Query() override {
        // Counted before the throw, so a test can see how often a failing source was asked.
        ++queries;
        throw std::runtime_error("advertising services unavailable");
    }
};

class AdsManager : public ::testing::Test {
protected:
    AdsManager() {
        // The manager, the config manager, the event queue and the game state are static, so
        // without these resets one test's state would reach the next.
        Zelkor::Reporting::BI::Reset();
        Zelkor::State::RemoteConfigManager::Reset();
        Ads::ResetStatics();
        Zelkor::GameState::instance = Zelkor::GameState::Create();
    }
    ~AdsManager() override {
        // Destroying the manager calls its providers, so it must happen while a, b and the log
        // still exist; members go only after this body.
        if (object != nullptr) Platform::GameObject::DestroyImmediate(object);
        Zelkor::GameState::instance = nullptr;
        Zelkor::State::RemoteConfigManager::Reset();
        Zelkor::Reporting::BI::Reset();
        Ads::ResetStatics();
        // Handlers added by a test capture its local variables by reference, and those are gone by
        // now.
        Ads::OnStaticAdClosedEvent.Clear();
        Ads::OnStaticAdShowFailedEvent.Clear();
        Ads::OnRewardedVideoClosedEvent.Clear();
    }

    // A created manager with the scene's lists (A is Vungle, B is MoPub), before Init.
    TestAds& Make(std::vector<Ads::ProviderUsage> statics, std::vector<Ads::ProviderUsage> videos = {},
                  std::vector<Ads::PlacementChance> placements = {}) {
        object = Platform::GameObject::Create("Ads");
        // The component is added to an inactive object, so the providers and lists are in place by
        // the time the object becomes active. A second Make overwrites object and ads, so the
        // earlier object must be destroyed first.
        object->SetActive(false);
        ads = &object->AddComponent<TestAds>();
        ads->providers = {{Provider::Vungle, &a}, {Provider::MoPub, &b}};
        ads->staticAdProviders = std::move(statics);
        ads->rewardedVideoProviders = std::move(videos);
        ads->_placementChance = std::move(placements);
        object->SetActive(true);
        return *ads;
    }
    static std::shared_ptr<Zelkor::Utils::JsonDictionary> Doc(const std::string& json) {
        return Zelkor::State::RemoteConfigManager::ParseJson(json);
    }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
            names.push_back(event->Get("event").ToString());
        }
        return names;
    }
    static std::string LastEventValue(const std::string& key) {
        // Needs at least one queued event, since back() on an empty queue is undefined.
        return Zelkor::Reporting::BI::eventsQueue.back()->Get(key).ToString();
    }
    // A seed whose first two draws are both above `above`.
    static void SeedDrawsAbove(float above) {
        // Tries seeds in turn. Once one fits, it is seeded again, so the two draws just checked
        // are the next ones the manager will get. The bound must be one that draws can exceed, or
        // the loop does not end.
        for (std::uint64_t seed = 1;; ++seed) {
            Platform::Random::Seed(seed);
            if (Platform::Random::Value() > above && Platform::Random::Value() > above) {
                Platform::Random::Seed(seed);
                return;
            }
        }
    }

    // The order of these members matters: the log is built before the providers that refer to it
    // and is destroyed after them.
    Platform::Runtime runtime;
    Log log;
    StandInProvider a{log, "A"}, b{log, "B"};
    Platform::GameObject* object = nullptr;
    TestAds* ads = nullptr;
};

// A chance of 1 keeps the choice of a provider independent of the random draws.
constexpr Ads::ProviderUsage kA{Provider::Vungle, 1};
constexpr Ads::ProviderUsage kB{Provider::MoPub, 1};

TEST_F(AdsManager, ProviderListsAreTakenWholeAndPlacementsEntryByEntry) {
    struct Case {
        const char* ads;
        std::vector<Provider> statics;  // the static list afterwards
        float gameOver, exit;
        int rvLimit;
    };
    // Each case states the whole result, including what must stay: 0.25 is the scene's GameOver
    // chance, 1 the value for the unlisted Exit and 10 the limit before any document. An empty
    // static list does replace the old one, and an rvLimit of 0 counts as a value, not as a
    // missing key. In the mixed placements case Exit becomes 0.5, while GameOver, lacking a
    // chance, keeps 0.25.
    const Case cases[] = {
        {R"({"static": [{"name": "MoPub", "chance": 0.5}, {"name": "Vungle", "chance": 1}]})",
         {Provider::MoPub, Provider::Vungle}, 0.25f, 1, 10},
        // One entry lacking its chance, an unknown or empty name, a wrongly cased one,
        // a chance of -1: the list stays.
        {R"({"static": [{"name": "MoPub", "chance": 1}, {"name": "Vungle"}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": [{"name": "AdMob", "chance": 1}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": [{"name": "", "chance": 1}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": [{"name": "mopub", "chance": 1}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": [{"chance": 1}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": [{"name": "MoPub", "chance": -1.0000001}]})", {Provider::Vungle}, 0.25f, 1, 10},
        {R"({"static": []})", {}, 0.25f, 1, 10},
        // Placements: a bad entry is skipped alone.
        {R"({"placements": [{"name": "Exit", "chance": 0.5}, {"name": "Nowhere", "chance": 0},
             {"name": "GameOver"}]})",
         {Provider::Vungle}, 0.25f, 0.5f, 10},
        {R"({"placements": [{"name": "GameOver", "chance": 0}], "rvLimit": 2})", {Provider::Vungle}, 0, 1, 2},
        {R"({"rvLimit": 0})", {Provider::Vungle}, 0.25f, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a new manager, because Reconfigure would otherwise build on the
        // case before.
        Make({kA}, {}, {{Placement::GameOver, 0.25f}});
        ads->Reconfigure(Doc(std::string(R"({"ads": )") + c.ads + "}"));
        std::vector<Provider> statics;
        for (const auto& usage : ads->staticAdProviders) statics.push_back(usage.provider);
        EXPECT_EQ(statics, c.statics) << c.ads;
        EXPECT_FLOAT_EQ(ads->placementChance[Placement::GameOver], c.gameOver) << c.ads;
        EXPECT_FLOAT_EQ(ads->placementChance[Placement::Exit], c.exit) << c.ads;
        EXPECT_EQ(ads->maxRewardedVideosPerSession, c.rvLimit) << c.ads;
        Platform::GameObject::DestroyImmediate(object);
        // Keeps the fixture's destructor from destroying the same object again.
        object = nullptr;
    }
}

TEST_F(AdsManager, AMalformedDocumentIsReportedAndChangesNothing) {
    Make({kA}, {kA});
    const auto before = ads->placementChance;
    // Here values have the wrong type, which rejects the whole document, unlike the bad entries in
    // the test above. The second and third documents begin with a valid change, Exit to 0 and a
    // MoPub list, to show that nothing is applied before the fault is found.
    for (const char* bad : {R"({"ads": [1]})",
                            R"({"ads": {"placements": [{"name": "Exit", "chance": 0}], "static": {}}})",
                            R"({"ads": {"static": [{"name": "MoPub", "chance": 1}], "rvLimit": "5"}})",
                            R"({"ads": {"rewarded_video": [{"name": "MoPub", "chance": "1"}]}})"}) {
        // Emptied for each document, so the check below means exactly one error per document.
        Zelkor::Reporting::BI::eventsQueue.clear();
        Zelkor::State::RemoteConfigManager::OnConfigLoaded(bad);
        EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORRemoteReconfigure"}) << bad;
        ASSERT_EQ(ads->staticAdProviders.size(), 1u);
        EXPECT_EQ(ads->staticAdProviders[0].provider, Provider::Vungle);
        EXPECT_EQ(ads->rewardedVideoProviders[0].provider, Provider::Vungle);
        EXPECT_EQ(ads->placementChance, before);
        EXPECT_EQ(ads->maxRewardedVideosPerSession, 10);
    }
}

TEST_F(AdsManager, InitSetsUpEachKindAndAPayingBuyerGetsNoStaticAds) {
    Make({kA}, {kB}, {{Placement::Exit, 0}});
    ads->Init(nullptr);
    // Both providers are subscribed before either is set up, and rewarded videos come before
    // static ads. A is set up for both placements but loads only once, after GameOver.
    EXPECT_EQ(log, (Log{"A:Register", "B:Register", "B:Init", "B:InitRewardedVideo",
                        "B:LoadRewardedVideo", "A:Init", "A:InitStaticAd GameOver",
                        "A:LoadStaticAd", "A:InitStaticAd Exit"}));
    // A placement missing from the scene's list and the document has chance 1.
    EXPECT_FLOAT_EQ(ads->placementChance[Placement::GameOver], 1);

    Platform::GameObject::DestroyImmediate(object);
    // Cleared after the destruction, which writes calls of its own, so the log holds only what the
    // second manager does.
    log.clear();
    Zelkor::GameState::instance->ShopEngagement = Zelkor::GameState::ShopEngagementType::RealBuyer;
    Make({kA}, {kB});
    ads->Init(nullptr);
    // A stays subscribed but its static ads are neither set up nor loaded.
    EXPECT_EQ(log, (Log{"A:Register", "B:Register", "B:Init", "B:InitRewardedVideo",
                        "B:LoadRewardedVideo"}));
    // A could show an ad now, so the refusals below come from the buyer's state and not from a
    // lack of ads. Rewarded videos stay open to the buyer.
    a.canShowStatic = true;
    EXPECT_FALSE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    EXPECT_FALSE(Ads::ShouldShowStaticAd(Placement::Exit, false));
    b.canShowVideo = true;
    EXPECT_TRUE(Ads::CanShowRewardedVideo());
}

TEST_F(AdsManager, TheFirstProviderThatCanShowWinsWhenEveryDrawFails) {
    Make({}, {{Provider::Vungle, 0.5f}, {Provider::MoPub, 0.3f}});
    a.canShowVideo = b.canShowVideo = true;
    // Both draws are above 0.5, so they miss the chances of 0.5 and 0.3 alike, and the choice
    // falls back to the first provider in the list that can show.
    SeedDrawsAbove(0.5f);
    ASSERT_TRUE(Ads::CanShowRewardedVideo());
    EXPECT_EQ(ads->currentRewardedVideoProvider, &a);

    // A chance of 0.999 takes the provider without a draw.
    ads->rewardedVideoProviders = {{Provider::MoPub, 0.999f}, {Provider::Vungle, 1}};
    // Notes the first value that seed 7 gives, then seeds again. If the check had used a draw, the
    // value read afterwards would be the second of the sequence and not this one.
    Platform::Random::Seed(7);
    const float first = Platform::Random::Value();
    Platform::Random::Seed(7);
    ASSERT_TRUE(Ads::CanShowRewardedVideo());
    EXPECT_EQ(ads->currentRewardedVideoProvider, &b);
    EXPECT_EQ(Platform::Random::Value(), first);
}

TEST_F(AdsManager, TheRewardedVideoLimitHoldsForTheLaunchAndFollowsTheDocumentAtOnce) {
    Make({}, {kA});
    a.canShowVideo = true;
    ads->maxRewardedVideosPerSession = 2;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Ads::CanShowRewardedVideo());
        // Reporting a video as shown is what uses up the limit; the check alone does not.
        Ads::OnRewardedVideoShown();
    }
    EXPECT_FALSE(Ads::CanShowRewardedVideo());
    // Two videos have been shown, so a limit of 3 leaves room for one more and a limit of 1 is
    // already passed. The count is kept when the limit changes.
    ads->Reconfigure(Doc(R"({"ads": {"rvLimit": 3}})"));
    EXPECT_TRUE(Ads::CanShowRewardedVideo());
    ads->Reconfigure(Doc(R"({"ads": {"rvLimit": 1}})"));
    EXPECT_FALSE(Ads::CanShowRewardedVideo());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"RewardedShow", "RewardedShow"}));
    EXPECT_EQ(LastEventValue("type"), "Test.A");
}

TEST_F(AdsManager, TheCheckLoadsWhatCannotShowAndTheShowChoosesAgain) {
    Make({kA, kB});
    ASSERT_FALSE(Ads::ShouldShowStaticAd(Placement::GameOver, true));
    // A check that finds nothing to show asks every provider in the list to load, so a later check
    // may succeed.
    EXPECT_EQ(log, (Log{"A:LoadStaticAd", "B:LoadStaticAd"}));

    a.canShowStatic = true;
    b.canShowStatic = true;
    ASSERT_TRUE(Ads::ShouldShowStaticAd(Placement::GameOver, false));
    EXPECT_EQ(ads->currentStaticAdsProvider, &a);
    // A's ad went between the check and the show: B shows it.
    a.canShowStatic = false;
    log.clear();
    // The show does not rely on the provider found by the check. It asks A again, has it load, and
    // moves on to B; the event names B, the one that really showed.
    Ads::ShowStaticAd(Placement::GameOver);
    EXPECT_EQ(log, (Log{"A:LoadStaticAd", "B:ShowStaticAd"}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"StaticAdShowAttempt"});
    EXPECT_EQ(LastEventValue("type"), "Test.B");

    // Nothing left to show: whoever waits for the close is told at once.
    int failed = 0;
    Ads::OnStaticAdShowFailedEvent.Add([&] { ++failed; });
    b.canShowStatic = false;
    Ads::ShowStaticAd(Placement::GameOver);
    EXPECT_EQ(failed, 1);
    // A show that finds no ad writes no attempt event, so the count stays at the one from before.
    EXPECT_EQ(EventNames().size(), 1u);
    // With no check that found one, a show does nothing.
    Ads::ShowStaticAd(Placement::GameOver);
    // The failed show used up the earlier check, so the second show is silent and the handler does
    // not run again.
    EXPECT_EQ(failed, 1);
}

TEST_F(AdsManager, ClosingAStaticAdPreloadsExceptAtTheExit) {
    Make({kA});
    a.canShowStatic = true;
    int closed = 0;
    Ads::OnStaticAdClosedEvent.Add([&] { ++closed; });
    for (Placement placement : {Placement::GameOver, Placement::Exit}) {
        log.clear();
        ASSERT_TRUE(Ads::ShouldShowStaticAd(placement, true));
        Ads::ShowStaticAd(placement);
        Ads::OnStaticAdClosed();
        // After GameOver the next ad is loaded at once; after Exit no load is expected.
        const Log expected = placement == Placement::Exit
                                 ? Log{"A:ShowStaticAd"}
                                 : Log{"A:ShowStaticAd", "A:LoadStaticAd"};
        EXPECT_EQ(log, expected) << Zelkor::Utils::EnumText(placement);
    }
    EXPECT_EQ(closed, 2);
    // A click counts as a close only when the provider says so: closed stays at 2 here and becomes
    // 3 once clickCloses is set.
    Ads::OnStaticAdClicked();
    EXPECT_EQ(closed, 2);
    a.clickCloses = true;
    Ads::OnStaticAdClicked();
    EXPECT_EQ(closed, 3);
    // The close caused by a click runs the handlers but adds no StaticAdClosed event, so the list
    // ends with the two clicks.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"StaticAdShowAttempt", "StaticAdClosed",
                                                      "StaticAdShowAttempt", "StaticAdClosed",
                                                      "StaticAdClick", "StaticAdClick"}));
}

TEST_F(AdsManager, EventsNameNoTypeWithoutAProvider) {
    // With empty lists no provider is ever chosen, so the events are still written but their
    // "type" is null.
    Make({});
    Ads::OnStaticAdShown();
    Ads::OnOfferWallShown();
    for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
        EXPECT_TRUE(event->Get("type").IsNull()) << event->Get("event").ToString();
    }
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"StaticAdShow", "OfferWallShow"}));
}

TEST_F(AdsManager, DisableAndEnableUnsubscribeAndSubscribeAgainAndPausesAreForwarded) {
    Make({kA});
    ads->Init(nullptr);
    // Drops the calls made by Init, so that only the switching off and on and the pause are
    // compared.
    log.clear();
    object->SetActive(false);
    object->SetActive(true);
    ads->OnApplicationPause(true);
    EXPECT_EQ(log, (Log{"A:Unregister", "A:Register", "A:Pause"}));
    // A provider that joins a list is subscribed and set up once.
    log.clear();
    ads->Reconfigure(Doc(R"({"ads": {"rewarded_video": [{"name": "MoPub", "chance": 1}]}})"));
    // A was set up by Init and does not appear again; only the newcomer B is subscribed, set up
    // and told to load.
    EXPECT_EQ(log, (Log{"B:Register", "B:Init", "B:InitRewardedVideo", "B:LoadRewardedVideo"}));
    log.clear();
    Platform::GameObject::DestroyImmediate(object);
    object = nullptr;
    // Both providers are unsubscribed before any ad is destroyed. B, which is only in the video
    // list, gets no DestroyStaticAd.
    EXPECT_EQ(log, (Log{"A:Unregister", "B:Unregister", "A:DestroyStaticAd", "A:DestroyStaticAd"}));
    EXPECT_EQ(Ads::instance, nullptr);
}

TEST_F(AdsManager, AFailedAdvertisingIdQueryIsReportedOnce) {
    // This platform's answer: no identifier, tracking limited, no "ADID" event.
    EXPECT_EQ(Ads::ADID(), "");
    EXPECT_TRUE(Ads::limitTracking());
    auto source = std::make_unique<FailingIdSource>();
    // Ownership moves to the manager below, so this plain pointer is kept to read the count and
    // must not be deleted.
    FailingIdSource* failing = source.get();
    // The questions above were answered by the platform's own source, so the static state is reset
    // before the failing one is put in.
    Ads::ResetStatics();
    Ads::SetAdvertisingIdSource(std::move(source));
    Make({});
    ads->Init(nullptr);
    for (int i = 0; i < 3; ++i) (void)Ads::ADID();
    // A failure is not kept as an answer: Init and the three calls in the loop make at least four
    // queries, yet only the first failure writes an event.
    EXPECT_GE(failing->queries, 4);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORADID"});
    EXPECT_NE(LastEventValue("error").find("advertising services unavailable"), std::string::npos);
}

}  // namespace AdsTest
