#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MenuWorld.h"
#include "advertising/Ads.h"
#include "advertising/IRewardedVideoAdsProvider.h"
#include "advertising/IStaticAdsProvider.h"
#include "advertising/ui/CrossPromoConfig.h"
#include "advertising/ui/CrossPromoImage.h"
#include "advertising/ui/ExitWithAdButton.h"
#include "advertising/ui/OfferWallButton.h"
#include "advertising/ui/RewardText.h"
#include "advertising/ui/RewardedVideoButton.h"
#include "advertising/ui/RewardedVideoUI.h"
#include "advertising/ui/StaticAdPopup.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/Settings.h"
#include "state/GameState.h"
#include "support/LocalHttpServer.h"

namespace AdWidgetsTests {

using Zelkor::Advertising::Ads;
using Zelkor::Advertising::AdsConfig;
using Zelkor::Advertising::CrossPromoConfig;
namespace AdUI = Zelkor::Advertising::UI;

// A menu manager with an information popup (recording its parameters) and a main menu,
// a player record, and no ads manager: no ad can be shown.
class AdWidgets : public UITest::MenuWorld {
protected:
    // The screens are registered before the main menu is moved in. The game state is created here
    // too, because tests and derived fixtures set its Visits through the global instance.
    AdWidgets() {
        ScreenContent info = Still();
        // The recorder goes on the popup's root and not on a child, because InfoShown looks for it
        // on the root itself.
        info.build = [](Platform::GameObject& root) {
            root.AddComponent<ScriptRecorder>(log(), "info");
        };
        Screen(Menu::InformationPopup, info);
        Screen(Menu::StaticAdPopup, Still());
        Screen(Menu::MainMenu, Still());
        manager->MoveMenuIn(Menu::MainMenu);
        Zelkor::GameState::Create();
        // The next reward is a static value. A test that sets it to 1500 would otherwise pass that
        // on to later tests, so the destructor writes the old value back.
        savedReward_ = Ads::nextRewardValue;
    }
    ~AdWidgets() override {
        Ads::nextRewardValue = savedReward_;
        Zelkor::GameState::instance.reset();
        // A default-made Settings replaces whatever was loaded, so a promotion host set by one
        // test does not give addresses to the pictures of the next.
        Platform::Settings::Current() = Platform::Settings();
    }
    // Static, so the popup's builder can reach it without capturing the fixture. It outlives each
    // fixture, so tests read the recorder's last parameters and not the log's contents.
    static CallLog& log() {
        static CallLog calls;
        return calls;
    }

    // A widget on a new button object, created after its fields are set.
    template <class T>
    T& Make(const std::function<void(T&)>& setUp = {}) {
        // The holder is inactive while the components are added and setUp runs, so the widget
        // first becomes active with its fields already set. A picture, for example, needs its type
        // by then to work out its address. The image, button and text are added before the widget,
        // so they are on the object when it arrives.
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        GameObject* object = GameObject::Create("Widget", holder);
        object->AddComponent<Platform::Image>();
        object->AddComponent<Platform::Button>();
        object->AddComponent<Platform::Text>();
        T& widget = object->AddComponent<T>();
        if (setUp) setUp(widget);
        holder->SetActive(true);
        runtime.Frame(kFrame);  // the widgets' Start
        return widget;
    }
    // Goes through the platform button on the widget's object, so it exercises the widget's own
    // click hookup and not a direct call of its handler.
    static void Click(Platform::Component& widget) {
        widget.GetComponent<Platform::Button>()->Click();
    }
    // The parameters the information popup was last shown with.
    std::optional<MenuParameters> InfoShown() const {
        // An empty result means the popup was not loaded, is inactive, or was last shown without
        // parameters. Tests that need to tell these apart have to check Shown as well.
        GameObject* info = Loaded(Menu::InformationPopup);
        if (info == nullptr || !info->activeSelf()) return std::nullopt;
        return info->GetComponent<ScriptRecorder>()->last;
    }

private:
    int savedReward_ = 0;
};

class ExitWithAd : public AdWidgets {
protected:
    // Clicks once and reads the quit request with no frame in between, so true means the quit came
    // within the click itself. A button that kept a listener on either static ad event would fail
    // here, even if it had quit.
    bool QuitsAtOnce(std::uint32_t visits, bool showStaticAd) {
        Zelkor::GameState::instance->Visits = visits;
        auto& exit = Make<AdUI::ExitWithAdButton>(
            [showStaticAd](AdUI::ExitWithAdButton& e) { e.showStaticAd = showStaticAd; });
        EXPECT_FALSE(runtime.quitRequested());
        Click(exit);
        // Nothing left waiting for an ad.
        EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
        EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
        return runtime.quitRequested();
    }
};

TEST_F(ExitWithAd, OnTheFirstVisitTheExitQuitsAtOnce) {
    EXPECT_TRUE(QuitsAtOnce(1, true));
}

TEST_F(ExitWithAd, WithTheAdOffTheExitQuitsAtOnce) {
    EXPECT_TRUE(QuitsAtOnce(5, false));
}

// No ads manager: no ad to show from the second visit on either.
TEST_F(ExitWithAd, WithNoAdToShowTheExitQuitsAtOnce) {
    EXPECT_TRUE(QuitsAtOnce(5, true));
}

TEST_F(AdWidgets, TheStaticAdPopupWithNoAdToShowClosesAsSoonAsItIsDrawn) {
    // Registered again in place of the fixture's plain screen, and before the first ShowPopup, so
    // that the popup is built with the ad component under its root.
    Screen(Menu::StaticAdPopup, [] {
        ScreenContent content = UITest::Still();
        content.build = [](Platform::GameObject& root) {
            GameObject::Create("StaticAd", &root)->AddComponent<AdUI::StaticAdPopup>();
        };
        return content;
    }());
    manager->ShowPopup(Menu::StaticAdPopup, MenuParameters{{"placement", "Exit"}}, false);
    Settle();
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_FALSE(Shown(Menu::StaticAdPopup));
    // The event list shows that the popup really came up and was then hidden. An empty popup list
    // alone would also pass if it had never opened.
    EXPECT_NE(std::find(events.begin(), events.end(), "hidden:StaticAdPopup"), events.end());
    // Closed, it waits for no ad.
    EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
    EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
}

// The popup is up and its ad on screen: the ad's close, and just as much a failed show,
// end the wait and close it.
TEST_F(AdWidgets, TheStaticAdPopupClosesWhenItsAdClosesOrFailsToShow) {
    struct Case {
        const char* what;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"closed", [] { Ads::OnStaticAdClosed(); }},
        {"show failed", [] { Ads::OnStaticAdShowFailed("no fill"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This popup is the fixture's plain one, with no ad component inside, so it stays open
        // although there is no ads manager. That gives each case a popup on screen to attach the
        // component to.
        manager->ShowPopup(Menu::StaticAdPopup, std::nullopt, false);
        Settle();
        ASSERT_TRUE(Shown(Menu::StaticAdPopup));
        // The component joins the popup on screen, as when its ad is showing.
        GameObject* ad = GameObject::Create("StaticAd", Loaded(Menu::StaticAdPopup));
        ad->AddComponent<AdUI::StaticAdPopup>();
        // No frame runs between adding the component and this call. With no ad to show, the
        // component's own first draw could otherwise close the popup and hide whether the event
        // did it.
        c.raise();
        Settle();
        EXPECT_FALSE(Shown(Menu::StaticAdPopup));
        EXPECT_TRUE(manager->popups.empty());
        EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
        EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
        // The ad object is removed before the next round shows the popup again. Left under the
        // loaded screen, the first case's component would take part in the second case.
        GameObject::Destroy(ad);
        Frames(1);
    }
}

TEST_F(AdWidgets, TheStaticAdPopupTakesItsPlacementFromItsParameters) {
    auto& popup = Make<AdUI::StaticAdPopup>();
    EXPECT_EQ(popup.placement, AdsConfig::Placement::GameOver);
    // Exit differs from the default GameOver, which makes it a useful mark: if one of the three
    // calls below reset the placement instead of leaving it alone, the last check would see
    // GameOver.
    popup.Init(MenuParameters{{"placement", "Exit"}});
    EXPECT_EQ(popup.placement, AdsConfig::Placement::Exit);
    popup.Init(MenuParameters{{"placement", "Nowhere"}});  // reported, kept
    popup.Init(MenuParameters{});
    popup.Init(std::nullopt);
    EXPECT_EQ(popup.placement, AdsConfig::Placement::Exit);
}

// Clicked when the network has nothing to show, an ad button disappears and the player
// reads why; other popups stay.
TEST_F(AdWidgets, AnAdButtonWithNothingToShowHidesAndSaysSo) {
    // The widget types differ, so each case carries its own way to make one and hands it back as a
    // plain component. The loop can then treat both alike.
    struct Case {
        const char* text;
        std::function<Platform::Component&()> make;
        std::function<void(Platform::Component&)> click;
    };
    const Case cases[] = {
        {"Sorry,\nno video available at this time",
         [this]() -> Platform::Component& { return Make<AdUI::RewardedVideoButton>(); },
         [](Platform::Component& w) { Click(w); }},
        {"Sorry,\nno offer wall available at this time",
         [this]() -> Platform::Component& { return Make<AdUI::OfferWallButton>(); },
         [](Platform::Component& w) { Click(w); }},
    };
    // A bystander popup, opened before each click to prove that the notice does not close what is
    // already on screen.
    Screen(Menu::GoToShopPopup, Still());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        manager->ShowPopup(Menu::GoToShopPopup, std::nullopt, false);
        Settle();
        Platform::Component& button = c.make();
        ASSERT_TRUE(button.gameObject().activeSelf());
        // The button does not want to be drawn, yet its object is still active, so a click can
        // reach it after its ad has gone. This is the state that the notice is for.
        EXPECT_FALSE(dynamic_cast<Zelkor::UI::IDrawable&>(button).ShouldDraw());
        c.click(button);
        Settle();
        EXPECT_FALSE(button.gameObject().activeSelf());
        // Compares the whole parameter map, so an extra or missing entry fails too. The flag
        // travels as the string True, not as a bool.
        EXPECT_EQ(InfoShown(), (MenuParameters{{"text", c.text}, {"dismissible", "True"}}));
        EXPECT_TRUE(Shown(Menu::GoToShopPopup));
        EXPECT_TRUE(Ads::OnRewardedVideoClosedEvent.Empty());
        // Closes both the notice and the bystander. Otherwise the next round could find the first
        // case's text still on screen.
        manager->HideAllPopups();
        Settle();
    }
}

TEST_F(AdWidgets, TheRewardedVideoButtonShowsTheNextRewardInItsFormat) {
    auto& button = Make<AdUI::RewardedVideoButton>([](AdUI::RewardedVideoButton& b) {
        // The text lies on the widget's own object, where Make has put it. Setting this field is
        // what makes the button write a price at all.
        b.priceText = b.GetComponent<Platform::Text>();
        b.priceFormat = "Watch a video: +{0:#,0} gems";
    });
    // The reward is read again at each draw, so the same button follows the change from 40 to
    // 1500. The format groups thousands: 40 stays 40, and 1500 becomes 1,500.
    Ads::nextRewardValue = 40;
    button.OnDraw();
    EXPECT_EQ(button.priceText->text(), "Watch a video: +40 gems");
    Ads::nextRewardValue = 1500;
    button.OnDraw();
    EXPECT_EQ(button.priceText->text(), "Watch a video: +1,500 gems");
    // Without a price text it draws nothing.
    auto& plain = Make<AdUI::RewardedVideoButton>();
    plain.GetComponent<Platform::Text>()->SetText("Watch");
    plain.OnDraw();
    EXPECT_EQ(plain.GetComponent<Platform::Text>()->text(), "Watch");
}

TEST_F(AdWidgets, TheRewardedVideoMarkerShowsByWhetherAVideoCanBeShown) {
    // No ads manager: no video.
    for (bool showIfHas : {true, false}) {
        // The flag chooses which answer shows the marker. With no video available, a marker set to
        // true stays hidden and one set to false shows. Clearing isEnabled then hides it in both
        // cases.
        auto& marker = Make<AdUI::RewardedVideoUI>(
            [showIfHas](AdUI::RewardedVideoUI& m) { m.showIfHasRewardedVideo = showIfHas; });
        EXPECT_EQ(marker.ShouldDraw(), !showIfHas);
        marker.isEnabled = false;
        EXPECT_FALSE(marker.ShouldDraw());
    }
}

TEST_F(AdWidgets, TheRewardTextShowsTheRewardParameter) {
    struct Case {
        std::optional<MenuParameters> parameters;
        const char* shown;
    };
    // The whole value has to be a number: 12500 is shown as 12,500, but 40x is refused and not
    // read as 40. A refused or absent reward leaves the text as it was, which is why each widget
    // starts with the word before.
    const Case cases[] = {
        {MenuParameters{{"reward", "40"}}, "You got 40 gems!"},
        {MenuParameters{{"reward", "12500"}}, "You got 12,500 gems!"},
        {MenuParameters{{"reward", "forty"}}, "before"},
        {MenuParameters{{"reward", "40x"}}, "before"},
        {MenuParameters{{"text", "40"}}, "before"},
        {std::nullopt, "before"},
    };
    for (const Case& c : cases) {
        auto& reward = Make<AdUI::RewardText>();
        reward.GetComponent<Platform::Text>()->SetText("before");
        reward.Init(c.parameters);
        EXPECT_EQ(reward.GetComponent<Platform::Text>()->text(), c.shown);
    }
}


// A provider of static ads and rewarded videos whose availability the test sets; it writes
// the shows it is asked for.
class StandInNetwork : public Zelkor::Advertising::IStaticAdsProvider,
                       public Zelkor::Advertising::IRewardedVideoAdsProvider {
public:
    // How many more availability checks answer yes (negative: all).
    int staticChecks = 0;
    // Unlike the static checks, this answer is not used up by asking or by a show. It holds until
    // the test changes it.
    bool video = false;
    int staticShows = 0, videoShows = 0;

    void Init() override {}
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void OnPauseChanged(bool) override {}
    std::string TypeName() const override { return "Test.StandInNetwork"; }
    bool clickClosesStaticAd() const override { return false; }
    void InitStaticAd(AdsConfig::Placement) override {}
    void LoadStaticAd() override {}
    // Each yes uses up one check. From 1, the first call answers yes and leaves 0, and the second
    // answers no, which is how a test makes an ad vanish between the check and the show. A
    // negative count is not lowered, so it keeps answering yes.
    bool CanShowStaticAd() override {
        if (staticChecks == 0) return false;
        if (staticChecks > 0) --staticChecks;
        return true;
    }
    // Counts the request and raises no event. The ad therefore counts as on screen until the test
    // itself calls Ads::OnStaticAdClosed or Ads::OnStaticAdShowFailed.
    void ShowStaticAd() override { ++staticShows; }
    void DestroyStaticAd() override {}
    void InitRewardedVideo() override {}
    void LoadRewardedVideo() override {}
    bool CanShowRewardedVideo() override { return video; }
    void ShowRewardedVideo() override { ++videoShows; }
};

// The ads manager with the stand-in as its only network.
class StandInAds : public Ads {
public:
    Zelkor::Advertising::IAdsProvider* network = nullptr;
    Zelkor::Advertising::IAdsProvider* ResolveProvider(Provider provider) override {
        return provider == Provider::Vungle ? network : nullptr;
    }
};

// The menu world with an ads manager over the stand-in network, on a later visit.
class WithAds : public AdWidgets {
protected:
    // The statics are reset first, so nothing from an earlier test reaches the new manager. The
    // object stays inactive until its network and provider lists are filled, and Init comes last,
    // when the provider can already be resolved. Visits is 5 because the exit ad is not offered on
    // the first visit.
    WithAds() {
        Ads::ResetStatics();
        Zelkor::GameState::instance->Visits = 5;
        adsObject = GameObject::Create("Ads");
        adsObject->SetActive(false);
        auto& ads = adsObject->AddComponent<StandInAds>();
        ads.network = &network;
        ads.staticAdProviders = {{Ads::Provider::Vungle, 1}};
        ads.rewardedVideoProviders = {{Ads::Provider::Vungle, 1}};
        adsObject->SetActive(true);
        ads.Init(nullptr);
        manager_ = &ads;
    }
    // The manager is destroyed while the network member still exists, since members go only after
    // this body has run. The statics are reset after that, and the base destructor restores the
    // rest.
    ~WithAds() override {
        GameObject::DestroyImmediate(adsObject);
        Ads::ResetStatics();
    }
    StandInAds& ads() { return *manager_; }

    StandInNetwork network;
    GameObject* adsObject = nullptr;

private:
    StandInAds* manager_ = nullptr;
};

TEST_F(WithAds, TheExitShowsTheExitAdAndQuitsWhenItCloses) {
    network.staticChecks = -1;
    auto& exit = Make<AdUI::ExitWithAdButton>();
    Click(exit);
    EXPECT_EQ(network.staticShows, 1);
    // Ten frames pass with the ad open. The exit has to wait for the close event, not for a number
    // of frames.
    Frames(10);
    EXPECT_FALSE(runtime.quitRequested());
    Ads::OnStaticAdClosed();
    // No frame runs after the event, so the quit is requested inside the callback itself.
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
    EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
}

// A failed show quits at once: reported by the network after the show, or found by the
// manager at the show itself (the ad available at the check has gone).
TEST_F(WithAds, TheExitQuitsAtOnceWhenItsAdFailsToShow) {
    network.staticChecks = -1;
    auto& exit = Make<AdUI::ExitWithAdButton>();
    Click(exit);
    // Proves that the show was accepted and the exit is waiting. Without this, a quit made during
    // the click would pass for a reaction to the reported failure.
    ASSERT_FALSE(runtime.quitRequested());
    Ads::OnStaticAdShowFailed("the network has no fill");
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
    EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
}

TEST_F(WithAds, TheExitQuitsAtOnceWhenTheAdIsGoneByTheShow) {
    network.staticChecks = 1;  // yes at the check, no at the show
    auto& exit = Make<AdUI::ExitWithAdButton>();
    Click(exit);
    // The test raises no event here. The exit's own check takes the count from 1 to 0, the
    // manager's check at the show is refused, and the quit comes before Click returns.
    EXPECT_EQ(network.staticShows, 0);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(WithAds, TheExitStopsWaitingWhenItsButtonGoes) {
    network.staticChecks = -1;
    auto& exit = Make<AdUI::ExitWithAdButton>();
    Click(exit);
    // Switching the button off has to drop both listeners. The close raised afterwards then finds
    // no one waiting, and a player who has left that screen is not thrown out of the program.
    exit.gameObject().SetActive(false);
    EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
    EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
    Ads::OnStaticAdClosed();
    EXPECT_FALSE(runtime.quitRequested());
}

TEST_F(WithAds, TheStaticAdPopupShowsItsAdAndClosesWhenTheShowFails) {
    Screen(Menu::StaticAdPopup, [] {
        ScreenContent content = UITest::Still();
        content.build = [](Platform::GameObject& root) {
            GameObject::Create("StaticAd", &root)->AddComponent<AdUI::StaticAdPopup>();
        };
        return content;
    }());
    network.staticChecks = -1;
    manager->ShowPopup(Menu::StaticAdPopup, std::nullopt, false);
    Settle();
    // Exactly one show after the popup has settled: the frames that run while it is open must not
    // ask for the ad again.
    EXPECT_EQ(network.staticShows, 1);
    EXPECT_TRUE(Shown(Menu::StaticAdPopup));
    Ads::OnStaticAdShowFailed("the network has no fill");
    Settle();
    EXPECT_FALSE(Shown(Menu::StaticAdPopup));
    EXPECT_TRUE(manager->popups.empty());
}

TEST_F(WithAds, TheRewardedVideoButtonPlaysAVideoAndHidesOnceNoneIsLeft) {
    network.video = true;
    auto& button = Make<AdUI::RewardedVideoButton>();
    EXPECT_TRUE(button.ShouldDraw());
    Click(button);
    EXPECT_EQ(network.videoShows, 1);
    // Closed with another video ready: it stays.
    Ads::OnRewardedVideoClosed();
    EXPECT_TRUE(button.gameObject().activeSelf());
    // The button listens only between a click and the close, so the second click below starts a
    // new wait instead of adding a second listener.
    EXPECT_TRUE(Ads::OnRewardedVideoClosedEvent.Empty());
    // Closed with none left: it goes.
    Click(button);
    // Cleared after the click and before the close. The click still finds a video to play, and it
    // is the check made at the close that finds none.
    network.video = false;
    Ads::OnRewardedVideoClosed();
    EXPECT_FALSE(button.gameObject().activeSelf());
    EXPECT_FALSE(InfoShown().has_value());  // no notice: it simply went
}

TEST_F(WithAds, TheLaunchsVideoLimitHidesTheButtonAtItsNextDraw) {
    network.video = true;
    ads().maxRewardedVideosPerSession = 1;
    auto& button = Make<AdUI::RewardedVideoButton>();
    EXPECT_TRUE(button.ShouldDraw());
    // One video shown reaches the limit of 1, so the button is refused although the network still
    // has a video ready.
    Ads::OnRewardedVideoShown();
    EXPECT_FALSE(button.ShouldDraw());
}

TEST(CrossPromoConfig, TheAddressesLieOnTheHostOfTheSettings) {
    struct Case {
        const char* host;
        const char* picture;
    };
    // With no host there is no address at all. A host without a scheme gets http, one that has a
    // scheme keeps it, a port is kept, and trailing slashes are dropped, both of them in the last
    // case, so that the path joins with a single slash.
    const Case cases[] = {
        {"", ""},
        {"promo.example", "http://promo.example/games/mirkzal/cp/popup.png"},
        {"promo.example:8080/", "http://promo.example:8080/games/mirkzal/cp/popup.png"},
        {"https://promo.example", "https://promo.example/games/mirkzal/cp/popup.png"},
        {"http://127.0.0.1:5000//", "http://127.0.0.1:5000/games/mirkzal/cp/popup.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // The raw string stops just before the host, and the ordinary string after it supplies the
        // closing quote and brace. ImageUrl reads the settings at each call, so the new host
        // counts at once.
        Platform::Settings::Current().LoadText(
            std::string(R"({"cross_promotion_host": ")") + c.host + "\"}", "test settings");
        EXPECT_EQ(CrossPromoConfig::ImageUrl(CrossPromoConfig::Type::Popup), c.picture);
    }
    Platform::Settings::Current().LoadText(R"({"cross_promotion_host": "promo.example"})");
    using T = CrossPromoConfig::Type;
    EXPECT_EQ(CrossPromoConfig::ImageUrl(T::Button), "http://promo.example/games/mirkzal/cp/button.png");
    EXPECT_EQ(CrossPromoConfig::ImageUrl(T::Exit), "http://promo.example/games/mirkzal/cp/exit.png");
    EXPECT_EQ(CrossPromoConfig::TargetUrl(T::Button),
              "http://promo.example/games/mirkzal/cp/buttontarget.html");
    EXPECT_EQ(CrossPromoConfig::TargetUrl(T::Popup),
              "http://promo.example/games/mirkzal/cp/popuptarget.html");
    EXPECT_EQ(CrossPromoConfig::TargetUrl(T::Exit),
              "http://promo.example/games/mirkzal/cp/exittarget.html");
    // This test has no fixture to put the settings back, so it does so itself.
    Platform::Settings::Current() = Platform::Settings();
}

// The menu world with its web client polled at every frame, as the program does.
class CrossPromoPictures : public AdWidgets {
protected:
    CrossPromoPictures() {
        // The client is polled only as often as frames run, which is why RunUntil runs frames and
        // does not merely sleep.
        runtime.onFrameStart().Add([this] { web.Poll(); });
    }
    // Call it before Picture: a picture takes its address from the settings as it is made.
    void Host(const std::string& host) {
        Platform::Settings::Current().LoadText(R"({"cross_promotion_host": ")" + host + "\"}",
                                               "test settings");
    }
    // Frames (a millisecond apart) until `done`; false after 15 s.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is in real time, because the server answers in real time while the frames
        // advance by a fixed step. The condition is tested before the deadline, so one that
        // already holds returns true without running a frame.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    AdUI::CrossPromoImage& Picture(CrossPromoConfig::Type type) {
        return Make<AdUI::CrossPromoImage>([type](AdUI::CrossPromoImage& i) { i.type = type; });
    }

    Platform::HttpClient& web = runtime.GetService<Platform::HttpClient>();
};

TEST_F(CrossPromoPictures, APictureIsShownOnlyOnceDownloadedEvenWhileItsScreenHidesIt) {
    TestSupport::LocalHttpServer server;
    Host(server.Url(""));
    auto& picture = Picture(CrossPromoConfig::Type::Button);
    EXPECT_EQ(picture.url, server.Url("/games/mirkzal/cp/button.png"));
    EXPECT_FALSE(picture.ShouldDraw());
    // Its screen hides it until it has arrived; the download goes on.
    picture.gameObject().SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return picture.isLoaded; }));
    EXPECT_TRUE(picture.ShouldDraw());
    EXPECT_NE(picture.image->sprite(), nullptr);
    // A second picture of the same address comes from the cache at once.
    auto& again = Picture(CrossPromoConfig::Type::Button);
    EXPECT_TRUE(again.isLoaded);
}

TEST_F(CrossPromoPictures, ThePopupIsReadyOnlyOnceItsPictureIsDownloaded) {
    TestSupport::LocalHttpServer server;
    Host(server.Url(""));
    // Asking starts the download; asking again while it is on its way starts no other.
    EXPECT_FALSE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Popup));
    // Downloads under way are looked up by address and not by type, so the test works out the same
    // address that Fetch uses.
    const std::string url = CrossPromoConfig::ImageUrl(CrossPromoConfig::Type::Popup);
    EXPECT_TRUE(AdUI::CrossPromoImage::OnItsWay(url));
    EXPECT_FALSE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Popup));
    // No longer on its way means only that the download has ended, well or badly. The Fetch after
    // it tells which, as it answers true once the picture is there.
    ASSERT_TRUE(RunUntil([&] { return !AdUI::CrossPromoImage::OnItsWay(url); }));
    EXPECT_TRUE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Popup));
    EXPECT_TRUE(Picture(CrossPromoConfig::Type::Popup).ShouldDraw());
}

TEST_F(CrossPromoPictures, WithoutAHostOrWithAFailedDownloadNothingIsShown) {
    auto& none = Picture(CrossPromoConfig::Type::Exit);
    EXPECT_EQ(none.url, "");
    EXPECT_FALSE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Exit));
    // Asking for a picture without a host must not start a download under the empty address.
    EXPECT_FALSE(AdUI::CrossPromoImage::OnItsWay(""));
    Frames(5);
    EXPECT_FALSE(none.ShouldDraw());

    // A server without the picture: the download fails and the picture stays hidden.
    TestSupport::LocalHttpServer server;
    Host(server.Url("/missing"));
    auto& missing = Picture(CrossPromoConfig::Type::Exit);
    // The download has to be seen under way first. Otherwise the wait below could end at once
    // without an attempt having been made, and the checks after it would prove nothing.
    ASSERT_TRUE(AdUI::CrossPromoImage::OnItsWay(missing.url));
    ASSERT_TRUE(RunUntil([&] { return !AdUI::CrossPromoImage::OnItsWay(missing.url); }));
    EXPECT_FALSE(missing.isLoaded);
    EXPECT_FALSE(missing.ShouldDraw());
}

}  // namespace AdWidgetsTests
