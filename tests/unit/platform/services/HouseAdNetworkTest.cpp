/*
 * Drives the house-ad network inside a real Runtime and compares the ordered list of its
 * notifications with what each test expects. The fixture attaches its handlers before Init, and ad
 * time then moves only as frames are run, so a test counts frames to place itself before or after
 * a load, a close delay or the end of a video. Taps and keys are queued on the runtime's input and
 * need a frame to take effect, which the input helpers run themselves. Tests with a local server
 * also let real time pass between frames. The tests after the fixture's check list parsing,
 * address resolving and settings without a running scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HouseAdCreatives.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/services/HouseAdScreen.h"
#include "platform/settings/Settings.h"
#include "support/LocalHttpServer.h"

namespace {

using Platform::GameObject;
using Platform::HouseAdCreatives;
using Platform::Picture;
using Platform::HouseAdNetwork;
using Platform::HouseAdScreen;
using Platform::Vector2;
using Events = std::vector<std::string>;

// The simulated time each frame adds. One second is 60 frames however fast the test really runs.
constexpr double kFrame = 1.0 / 60;

// A runtime with a 960 x 540 screen, a menu button under the ads, and a house-ad network
// whose every notification is written to `events`.
class HouseAdNetworkTest : public ::testing::Test {
protected:
    HouseAdNetworkTest() {
        // The echo flag belongs to the process and not to this fixture, so the old value is kept
        // for the destructor to put back.
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        Platform::Screen::SetSize(960, 540);
        // Plain Log messages are left out, so an empty `problems` means nothing worse than an
        // ordinary line was logged.
        logToken_ = Platform::Log::Subscribe([this](const Platform::LogMessage& message) {
            if (message.kind != Platform::LogKind::Log) problems.push_back(message.text);
        });
        // An ad click ends here instead of opening a page, which lets a test compare the recorded
        // address with the creative's target.
        Platform::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // HTTP transfers are polled from the frame loop, so a test that waits for a download has
        // to keep running frames.
        runtime.onFrameStart().Add([this] { runtime.GetService<Platform::HttpClient>().Poll(); });

        // A menu under the ads: one button filling the screen, counting its clicks.
        GameObject* menu = GameObject::Create("Menu");
        menu->AddComponent<Platform::Canvas>();
        GameObject* play = GameObject::Create("MenuButton", menu);
        auto& rect = Platform::RectTransform::Of(*play);
        // Anchors at opposite corners with no size delta stretch the button over its whole parent.
        // A tap that no ad takes therefore lands on it, wherever it is.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        play->AddComponent<Platform::Image>();
        play->AddComponent<Platform::Button>().onClick().Add([this] { ++menuClicks; });
    }
    ~HouseAdNetworkTest() override {
        // Members are destroyed in reverse order of declaration, so without this reset `events`
        // would be gone before the network whose handlers write to it.
        network.reset();
        // The launcher captured this fixture; an empty one replaces it so that no later call
        // reaches a destroyed object.
        Platform::Device::SetUrlLauncher({});
        Platform::Log::Unsubscribe(logToken_);
        Platform::Log::SetEcho(echo_);
    }

    // Short times that keep the frame counts small: a load takes 3 frames, a video 2 s or 120
    // frames, and the close button waits 1 s or 60 frames.
    static HouseAdNetwork::Options Quick() {
        HouseAdNetwork::Options options;
        options.loadFrames = 3;
        options.videoSeconds = 2;
        options.closeDelaySeconds = 1;
        return options;
    }

    // Handlers are added before Init so that the first notification is recorded too. The
    // assignment builds the new network before it destroys an old one, so a test that starts a
    // second network resets the first beforehand.
    HouseAdNetwork& Start(HouseAdNetwork::Options options = Quick(), const std::string& key = "85460dcd") {
        network = std::make_unique<HouseAdNetwork>(std::move(options));
        HouseAdNetwork& n = *network;
        n.OnInitSuccess.Add([this] { events.push_back("init"); });
        n.OnInterstitialReady.Add([this] { events.push_back("interstitial ready"); });
        n.OnInterstitialLoadFailed.Add(
            [this](const std::string& why) { events.push_back("interstitial load failed: " + why); });
        n.OnInterstitialOpened.Add([this] { events.push_back("interstitial opened"); });
        n.OnInterstitialShowSucceeded.Add([this] { events.push_back("interstitial shown"); });
        n.OnInterstitialShowFailed.Add(
            [this](const std::string& why) { events.push_back("interstitial show failed: " + why); });
        n.OnInterstitialClicked.Add([this] { events.push_back("interstitial clicked"); });
        n.OnInterstitialClosed.Add([this] { events.push_back("interstitial closed"); });
        // The new state goes into the text, so a state raised twice would show up as a second
        // entry.
        n.OnRewardedVideoAvailabilityChanged.Add([this](bool available) {
            events.push_back(std::string("video ") + (available ? "available" : "unavailable"));
        });
        n.OnRewardedVideoOpened.Add([this] { events.push_back("video opened"); });
        n.OnRewardedVideoClicked.Add(
            [this](const Platform::AdNetwork::RewardPlacement&) { events.push_back("video clicked"); });
        // The placement is flattened into one string, for example "video rewarded
        // DefaultRewardedVideo 40 Gems", so name, amount and currency are checked in one
        // comparison.
        n.OnRewardedVideoRewarded.Add([this](const Platform::AdNetwork::RewardPlacement& placement) {
            events.push_back("video rewarded " + placement.placementName + " " +
                             std::to_string(placement.rewardAmount) + " " + placement.rewardName);
        });
        n.OnRewardedVideoShowFailed.Add(
            [this](const std::string& why) { events.push_back("video show failed: " + why); });
        n.OnRewardedVideoClosed.Add([this] { events.push_back("video closed"); });
        n.OnBannerLoaded.Add([this] { events.push_back("banner loaded"); });
        n.OnBannerLoadFailed.Add(
            [this](const std::string& why) { events.push_back("banner load failed: " + why); });
        n.OnBannerClicked.Add([this] { events.push_back("banner clicked"); });
        n.OnBannerLeftApplication.Add([this] { events.push_back("banner left application"); });
        n.Init(key);
        return n;
    }
    // Runs frames until the network is up and its first video load is over.
    void StartAndSettle(HouseAdNetwork::Options options = Quick()) {
        Start(std::move(options));
        // Ten frames leave room for start-up and the 3-frame video load. The start-up events are
        // then dropped, so a test sees only what it caused itself.
        Frames(10);
        events.clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, because a quotient just under a
    // whole number would otherwise lose one. Seconds(1.1) runs 66 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Frames, a few real milliseconds apart (downloads take real time), until `done`
    // holds, for at most `seconds` of real time.
    template <class F>
    bool FramesUntil(F done, double seconds = 10) {
        // The limit is measured on the steady clock, so a change of the system time can neither
        // cut the wait short nor stretch it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runtime.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition that came true in the last frame counts even when the
        // time has just run out.
        return done();
    }
    // Press and release go into separate frames at the same point. A tap therefore costs two
    // frames, which also count towards loads, delays and videos.
    void TapAt(Vector2 point) {
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, point});
        Frames(1);
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, point});
        Frames(1);
    }
    void PressBack() {
        runtime.input().Queue(Platform::Key::Escape);
        Frames(1);
    }
    // A scripted press by name; false when nothing of that name can be pressed.
    bool Press(const std::string& name) {
        // Asks the runtime where the named control can be pressed now and taps the first such
        // spot. With no spot it returns without running a frame, so a refused press does not move
        // ad time on.
        const std::vector<Vector2> spots = Platform::NamedControls::Pressable(runtime, name);
        if (spots.empty()) return false;
        TapAt(spots.front());
        return true;
    }
    GameObject* Find(const std::string& name) { return GameObject::Find(name); }
    bool Shown(const std::string& name) { return Platform::NamedControls::Shown(runtime, name); }
    // Dereferences the result directly, so call it only while a HouseAdScreen exists in the
    // runtime.
    HouseAdScreen& Screen() {
        return *runtime.FindObjectOfType<HouseAdScreen>();
    }

    // Declared first and so destroyed last, after the network that has its screen in this runtime.
    Platform::Runtime runtime;
    std::unique_ptr<HouseAdNetwork> network;
    // Kept in the order raised; the tests compare whole lists, so an extra or misplaced
    // notification fails them.
    Events events;
    std::vector<std::string> opened;
    std::vector<std::string> problems;
    // Goes up only when a tap gets past the ads to the button beneath, which makes it the test for
    // who takes the pointer.
    int menuClicks = 0;

private:
    bool echo_ = true;
    Platform::EventToken logToken_ = 0;
};

// Follows one interstitial through load, show, click and close, and checks at each stage which of
// the ad and the menu owns the input.
TEST_F(HouseAdNetworkTest, AnInterstitialLoadsLaterShowsOverTheMenusAndClosesAfterTheDelay) {
    HouseAdNetwork& ads = Start();
    EXPECT_TRUE(events.empty()) << "nothing is raised inside Init";
    // A video is loaded at start-up without being asked for, which is why "video available"
    // follows "init". An interstitial has to be requested.
    Frames(10);
    EXPECT_EQ(events, (Events{"init", "video available"}));
    events.clear();

    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    // One frame is short of the 3 a load takes; the three run afterwards make it four, past the
    // end of the load.
    Frames(1);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "a load takes a few frames";
    Frames(3);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_EQ(events, (Events{"interstitial ready"}));

    ads.ShowInterstitial();
    // Checked before another frame runs: the flag drops within the show call itself, so a second
    // show cannot count on the same ad.
    EXPECT_FALSE(ads.IsInterstitialReady()) << "a shown interstitial is used up";
    Frames(1);
    EXPECT_EQ(events, (Events{"interstitial ready", "interstitial opened", "interstitial shown"}));
    ASSERT_TRUE(Shown(HouseAdScreen::CARD));
    const Platform::Text* title = Screen().title;
    EXPECT_NE(title->text(), "");
    EXPECT_FALSE(Shown(HouseAdScreen::CLOSE_BUTTON)) << "the close button waits";
    EXPECT_FALSE(Press(HouseAdScreen::CLOSE_BUTTON));

    // The menu under the ad takes no pointer; the card opens the creative's page.
    TapAt({480, 300});
    EXPECT_EQ(menuClicks, 0);
    ASSERT_EQ(opened.size(), 1u);
    // The clicked ad is still the shown one, so a click opens the page without closing the card.
    EXPECT_EQ(opened[0], ads.shownCreative()->target);
    EXPECT_EQ(events.back(), "interstitial clicked");

    PressBack();
    EXPECT_TRUE(Shown(HouseAdScreen::CARD)) << "the back key waits for the close button too";
    // The card has been up for 4 frames by now: one after the show, two for the tap and one for
    // the back key. These 60 bring it to 64, past the 60-frame delay.
    Seconds(1);
    ASSERT_TRUE(Press(HouseAdScreen::CLOSE_BUTTON)) << "the close button appears after the delay";
    EXPECT_EQ(events.back(), "interstitial closed");
    EXPECT_FALSE(Shown(HouseAdScreen::CARD));
    EXPECT_EQ(ads.showing(), HouseAdNetwork::Showing::Nothing);
    // The same point as the earlier tap. It reached the card then and reaches the menu now, so the
    // close really gave the pointer back.
    TapAt({480, 300});
    EXPECT_EQ(menuClicks, 1) << "the menus take input again";
    EXPECT_TRUE(problems.empty());
}

TEST_F(HouseAdNetworkTest, AtFillRateZeroEveryLoadAndShowFailsAndNothingStaysOnScreen) {
    HouseAdNetwork::Options options = Quick();
    // With no fill each load in this test ends in "no fill", including the video load the network
    // starts on its own.
    options.fillRate = 0;
    HouseAdNetwork& ads = Start(options);
    Frames(10);
    EXPECT_EQ(events, (Events{"init", "video unavailable"}));
    events.clear();

    ads.LoadInterstitial();
    ads.LoadBanner(ads.ScreenWidth(), ads.MaximalAdaptiveHeight(ads.ScreenWidth()));
    Frames(5);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    // Showing an ad that is not loaded is answered with a failure event and its reason.
    // DisplayBanner raises nothing here, so the list ends at four entries: two failed loads and
    // two failed shows.
    ads.ShowInterstitial();
    ads.ShowRewardedVideo();
    ads.DisplayBanner();
    Frames(2);
    EXPECT_EQ(events, (Events{"interstitial load failed: no fill", "banner load failed: no fill",
                              "interstitial show failed: no interstitial is loaded",
                              "video show failed: no rewarded video is available"}));
    EXPECT_FALSE(Shown(HouseAdScreen::CARD));
    EXPECT_FALSE(Shown(HouseAdScreen::BANNER));
    // The inactive cover and the tap below belong together: a failed show must leave nothing
    // behind that catches the pointer.
    EXPECT_FALSE(Screen().cover->activeSelf());
    TapAt({480, 300});
    EXPECT_EQ(menuClicks, 1);

    // A later video retry still fails without raising the same availability again.
    Seconds(HouseAdNetwork::kVideoRetrySeconds + 1);
    // The extra second gives the retry time to start and run its 3 load frames. The video was
    // already reported unavailable, so the count stays at four.
    EXPECT_EQ(events.size(), 4u);
}

// The forced failure is used up by one load: the first request reports "no fill" and the second
// succeeds. It is armed after start-up has settled, so it falls on the interstitial and not on the
// network's own first video load.
TEST_F(HouseAdNetworkTest, ATestCanFailOneLoad) {
    StartAndSettle();
    network->FailNextLoad();
    network->LoadInterstitial();
    Frames(5);
    network->LoadInterstitial();
    Frames(5);
    EXPECT_EQ(events, (Events{"interstitial load failed: no fill", "interstitial ready"}));
}

// The reward is tied to the end of the clip and not to the close: it is paid while the card is
// still open, and the close button then only ends the show.
TEST_F(HouseAdNetworkTest, ARewardedVideoWatchedToTheEndPaysThenCloses) {
    StartAndSettle();
    HouseAdNetwork& ads = *network;
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo();
    Frames(1);
    ASSERT_TRUE(Shown(HouseAdScreen::CARD));
    EXPECT_TRUE(Shown(HouseAdScreen::CLOSE_BUTTON)) << "a video can be left at any time";
    EXPECT_TRUE(Screen().jingle->isPlaying());
    // With the frame above this makes 61 of the clip's 120 frames. About 0.98 s remain, which the
    // countdown shows as 1 s, and the bar stands at 0.508, inside the tolerance of 0.05.
    Seconds(1);
    EXPECT_EQ(Screen().countdown->text(), "Reward in 1 s");
    EXPECT_NEAR(Screen().progress->fillAmount(), 0.5, 0.05);
    // Opening uses the loaded video up, so it is reported unavailable at once and stays so until
    // the next load.
    EXPECT_EQ(events, (Events{"video opened", "video unavailable"}));

    // Another 66 frames make 127, past the 120 at which the clip ends.
    Seconds(1.1);
    EXPECT_EQ(events.back(), "video rewarded DefaultRewardedVideo 40 Gems");
    EXPECT_EQ(Screen().countdown->text(), "Reward earned!");
    EXPECT_FALSE(Screen().jingle->isPlaying());
    ASSERT_TRUE(Press(HouseAdScreen::CLOSE_BUTTON));
    EXPECT_FALSE(Shown(HouseAdScreen::CARD));
    // Five frames cover the 3-frame load of the next video, which begins after the close.
    Frames(5);
    EXPECT_EQ(events, (Events{"video opened", "video unavailable",
                              "video rewarded DefaultRewardedVideo 40 Gems", "video closed",
                              "video available"}))
        << "the next video loads after the close";
}

// The clip is left after 63 of its 120 frames: 60 from the wait, two from the tap and one from the
// back key.
TEST_F(HouseAdNetworkTest, ARewardedVideoClosedEarlyPaysNothing) {
    StartAndSettle();
    network->ShowRewardedVideo();
    Seconds(1);
    TapAt({300, 300});
    EXPECT_EQ(opened.size(), 1u) << "a click on the clip opens the creative's page";
    PressBack();  // as the close button does
    // Longer than what was left of the clip, so a reward still paid after the close would turn up
    // in the list.
    Seconds(3);
    EXPECT_EQ(events, (Events{"video opened", "video unavailable", "video clicked", "video closed",
                              "video available"}));
    EXPECT_FALSE(Screen().jingle->isPlaying());
}

// Checks the three things that decide whether the banner is visible: that it has loaded, that it
// is being displayed, and that it has not been hidden.
TEST_F(HouseAdNetworkTest, TheBannerIsAStripAlongTheBottomWhileDisplayed) {
    StartAndSettle();
    HouseAdNetwork& ads = *network;
    const int height = ads.MaximalAdaptiveHeight(ads.ScreenWidth());
    EXPECT_EQ(height, 54);
    ads.DisplayBanner();  // before it loaded: shown once it does
    ads.LoadBanner(ads.ScreenWidth(), height);
    // One frame is less than the load takes, so the display request made beforehand is still
    // waiting. The four that follow finish the load and the banner appears by itself.
    Frames(1);
    EXPECT_FALSE(Shown(HouseAdScreen::BANNER));
    Frames(4);
    EXPECT_EQ(events, (Events{"banner loaded"}));
    ASSERT_TRUE(Shown(HouseAdScreen::BANNER));
    const Platform::Rect strip = Platform::RectTransform::Of(*Find(HouseAdScreen::BANNER)).GetWorldRect();
    // World y is 0 at the bottom edge, so the strip covers heights 0 to 54. Of the two taps below,
    // the one at 300 passes above it and the one at 20 hits it.
    EXPECT_FLOAT_EQ(strip.y, 0);
    EXPECT_FLOAT_EQ(strip.height, static_cast<float>(height));
    EXPECT_FLOAT_EQ(strip.width, 960);

    TapAt({480, 300});
    EXPECT_EQ(menuClicks, 1) << "the banner leaves the rest of the screen alone";
    TapAt({480, 20});
    EXPECT_EQ(menuClicks, 1);
    // One banner click raises two events in this order, the click itself and then the leaving of
    // the application for the opened page.
    EXPECT_EQ(events, (Events{"banner loaded", "banner clicked", "banner left application"}));
    EXPECT_EQ(opened.size(), 1u);

    // Hiding keeps the loaded banner, so the next DisplayBanner brings it back without another
    // load.
    ads.HideBanner();
    Frames(1);
    EXPECT_FALSE(Shown(HouseAdScreen::BANNER));
    ads.DisplayBanner();
    Frames(1);
    EXPECT_TRUE(Shown(HouseAdScreen::BANNER));
}

// A network that did not start answers load calls with neither success nor failure. One logged
// problem is the only sign, and no screen object is created.
TEST_F(HouseAdNetworkTest, WithoutAnApplicationKeyTheNetworkDoesNotStart) {
    HouseAdNetwork& ads = Start(Quick(), "");
    ads.LoadInterstitial();
    ads.LoadBanner(960, 54);
    Frames(10);
    EXPECT_FALSE(ads.started());
    EXPECT_EQ(Find(HouseAdScreen::kName), nullptr);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no application key"), std::string::npos) << problems[0];
    EXPECT_TRUE(events.empty());
}

// Network and screen can each disappear first, so neither may rely on the other still being there.
TEST_F(HouseAdNetworkTest, TheNetworkCanGoBeforeItsScreenAndTheOtherWayRound) {
    Start();
    Frames(10);
    network->ShowRewardedVideo();
    Frames(2);
    // A video is open at this moment, so this takes the network down in the middle of a show. The
    // frames after it let the screen object go before the lookup.
    network.reset();
    Frames(2);
    EXPECT_EQ(Find(HouseAdScreen::kName), nullptr);

    Start();
    Frames(10);
    // Here the screen is destroyed from outside while the network lives on. The show call must
    // then leave the network in the Nothing state.
    GameObject::Destroy(Find(HouseAdScreen::kName));
    Frames(1);
    network->ShowInterstitial();
    EXPECT_EQ(network->showing(), HouseAdNetwork::Showing::Nothing);
}

// Fetches a list of two creatives, one whose picture downloads and one whose picture does not, and
// shows that the second failure costs neither the list nor the creative.
TEST_F(HouseAdNetworkTest, CreativesComeFromTheAdServer) {
    TestSupport::LocalHttpServer server;
    HouseAdNetwork::Options options = Quick();
    options.url = server.Url("/ads/creatives?reward=25");
    HouseAdNetwork& ads = Start(options);
    // The download takes real time, so a fixed number of frames would not do; this waits for the
    // first notification instead.
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events[0], "init") << "the network is up once the creatives are there";
    ASSERT_EQ(ads.creatives().size(), 2u);
    EXPECT_EQ(ads.creatives()[0].title, "Server Game One");
    EXPECT_EQ(ads.creatives()[0].target, "https://one.example/play");
    EXPECT_EQ(ads.creatives()[0].shownPicture()->width(), 2) << "the downloaded picture";
    EXPECT_EQ(ads.creatives()[1].picture, nullptr);
    EXPECT_EQ(ads.creatives()[1].shownPicture()->width(), HouseAdCreatives::kPosterWidth)
        << "a picture that cannot be downloaded leaves the poster";
    // The amount comes from the fetched list and replaces the built-in 40.
    EXPECT_EQ(ads.Placement().rewardAmount, 25);
    // A picture that fails is logged as a problem but does not count as an error of the list.
    EXPECT_TRUE(ads.creativeListError().empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("/missing"), std::string::npos) << problems[0];
}

TEST_F(HouseAdNetworkTest, AnUnusableServerListFallsBackToTheBuiltInCreatives) {
    TestSupport::LocalHttpServer server;
    struct Case {
        std::string path;
        std::string reason;
    };
    // Lists that are cut short, empty, absent or 70000 bytes long, each with the part of the
    // message that tells its reason from the others.
    const std::vector<Case> cases = {
        {"/config?doc=%7B%22creatives%22%3A", "is malformed: ad creatives"},
        {"/config?doc=%7B%22creatives%22%3A%5B%5D%7D", "\"creatives\" must be a list of 1 to 32"},
        {"/missing", "status 404"},
        {"/big?bytes=70000", "could not be fetched"},
    };
    const std::vector<HouseAdCreatives::Creative> builtIn = HouseAdCreatives::BuiltIn().creatives;
    ASSERT_GE(builtIn.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Both lists belong to the fixture and live through the whole loop, so leftovers of one
        // case would spoil the counts of the next.
        events.clear();
        problems.clear();
        HouseAdNetwork::Options options = Quick();
        options.url = server.Url(c.path);
        // Passed as a copy and not moved, because options.url is read again below to look for it
        // in the error.
        HouseAdNetwork& ads = Start(options);
        ASSERT_TRUE(FramesUntil([&] { return ads.creativesReady(); }));
        ASSERT_EQ(ads.creatives().size(), builtIn.size());
        EXPECT_EQ(ads.creatives()[0].title, builtIn[0].title);
        const std::string& error = ads.creativeListError();
        EXPECT_NE(error.find(options.url), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("the built-in creatives are used"), std::string::npos) << error;
        // The text kept as creativeListError is logged once, word for word.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], error);
        Frames(5);
        EXPECT_EQ(events, (Events{"init", "video available"})) << "ads still show";
        // The network goes while the case's server is still up, and the frame after it lets the
        // old screen disappear before the next case starts its own.
        network.reset();
        Frames(1);
    }
}

TEST(HouseAdCreativesTest, ReadsTheListAndRefusesBadOnesByName) {
    // The second argument is the address the list came from, used to resolve relative pictures;
    // the third is the name that error messages quote.
    const HouseAdCreatives list = HouseAdCreatives::Parse(
        R"({"reward_amount": 12, "creatives": [{"title": "A", "target": "https://a.example/",
            "picture": "pics/a.png", "colors": ["#000000", "#ff8000"]}]})",
        "http://127.0.0.1:8/ads/list.json?x=1", "list");
    ASSERT_EQ(list.creatives.size(), 1u);
    EXPECT_EQ(list.rewardAmount, 12);
    // The list's file name and query are dropped from the base, which leaves "/ads/" for
    // "pics/a.png" to be added to.
    EXPECT_EQ(list.creatives[0].pictureUrl, "http://127.0.0.1:8/ads/pics/a.png");
    // The second color, #ff8000, has 80 in hexadecimal as its green part, which is 128 of 255.
    EXPECT_FLOAT_EQ(list.creatives[0].bottom.g, 128.0f / 255);
    // The poster is drawn when shown, at the size it is seen at, and kept while shown.
    const HouseAdCreatives::Creative& creative = list.creatives[0];
    // The large poster is held weakly and the thumbnail strongly, so nothing is drawn by parsing
    // and the large picture lives only as long as someone shows it.
    EXPECT_TRUE(creative.poster.expired());
    EXPECT_EQ(creative.thumbnailPoster, nullptr);
    std::shared_ptr<const Picture> shown = creative.shownPicture();
    EXPECT_EQ(shown->width(), HouseAdCreatives::kPosterWidth);
    // While `shown` holds the poster, a second request returns the same picture instead of drawing
    // another.
    EXPECT_EQ(creative.shownPicture(), shown);
    shown.reset();
    EXPECT_TRUE(creative.poster.expired()) << "no longer shown, no longer kept";
    EXPECT_EQ(creative.thumbnail()->width(), HouseAdCreatives::kThumbnailWidth);
    EXPECT_EQ(creative.thumbnail()->height(), HouseAdCreatives::kThumbnailHeight);
    // No one outside holds the thumbnail here, yet a further call returns the stored one: the
    // creative itself keeps it.
    EXPECT_EQ(creative.thumbnail(), creative.thumbnailPoster);

    // The two required fields in valid form, so that a case built on them fails only for what it
    // adds.
    const std::string good = R"("title": "A", "target": "https://a.example/")";
    struct Case {
        std::string json;
        std::string problem;
    };
    // Each case breaks one rule. Creatives are counted from 1 in the messages, so the stray 7
    // after a good entry is "creative 2", and rewards of 0 and 5000 lie on either side of the
    // allowed range.
    const std::vector<Case> cases = {
        {"[", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {"{}", "\"creatives\" must be a list"},
        {R"({"creatives": [{"target": "https://a.example/"}]})", "creative 1 has no \"title\""},
        {R"({"creatives": [{"title": "", "target": "https://a.example/"}]})", "\"title\" must have"},
        {R"({"creatives": [{"title": "A", "target": "ftp://a"}]})", "\"target\" must be an http"},
        {R"({"creatives": [{"title": 3, "target": "https://a.example/"}]})", "\"title\" must be a text"},
        {"{\"creatives\": [{" + good + ", \"colors\": [\"red\", \"#000000\"]}]}", "\"colors\" must be"},
        {"{\"reward_amount\": 0, \"creatives\": [{" + good + "}]}", "\"reward_amount\" must be"},
        {"{\"reward_amount\": 5000, \"creatives\": [{" + good + "}]}", "\"reward_amount\" must be"},
        {"{\"creatives\": [{" + good + "}, 7]}", "creative 2 must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Parse must throw here. The next line is reached only when it accepted the text, and
            // an exception of another type leaves the loop and fails the test.
            HouseAdCreatives::Parse(c.json, "", "list");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& failure) {
            const std::string what = failure.what();
            EXPECT_NE(what.find("ad creatives \"list\": "), std::string::npos) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

TEST(HouseAdCreativesTest, TheBuiltInSetIsReadable) {
    const HouseAdCreatives list = HouseAdCreatives::BuiltIn();
    ASSERT_GE(list.creatives.size(), 3u);
    // The built-in set pays what the network's default does, so falling back to it does not change
    // the reward.
    EXPECT_EQ(list.rewardAmount, HouseAdNetwork::kDefaultRewardAmount);
    for (const HouseAdCreatives::Creative& creative : list.creatives) {
        EXPECT_FALSE(creative.title.empty());
        // A click opens this address, so it has to pass the same rule the HTTP client applies.
        EXPECT_TRUE(Platform::HttpClient::IsUrlAllowed(creative.target)) << creative.target;
        EXPECT_NE(creative.shownPicture(), nullptr);
    }
}

// The four forms a picture address can take: beside the list, from the root of the host, below a
// host without a path, and complete in itself.
TEST(HouseAdCreativesTest, ResolvesPictureAddresses) {
    EXPECT_EQ(HouseAdCreatives::Resolve("http://h:1/a/b.json", "c.png"), "http://h:1/a/c.png");
    // A leading slash replaces the whole path of the list, and the slash inside the query must not
    // be taken for part of that path.
    EXPECT_EQ(HouseAdCreatives::Resolve("http://h:1/a/b.json?q=/x", "/c.png"), "http://h:1/c.png");
    EXPECT_EQ(HouseAdCreatives::Resolve("http://h:1", "c.png"), "http://h:1/c.png");
    EXPECT_EQ(HouseAdCreatives::Resolve("http://h/a/", "https://o/p.png"), "https://o/p.png");
}

TEST(HouseAdSettingsTest, TheSettingsMakeTheNetwork) {
    Platform::Settings settings;
    EXPECT_EQ(settings.AdsUrl(), "");
    EXPECT_DOUBLE_EQ(settings.AdsFillRate(), 1);
    settings.LoadText(R"({"ads_url": "http://127.0.0.1:9/ads", "ads_fill_rate": 0.25,
                          "ads_video_seconds": 3})");
    // Create returns the general interface, so the cast below first proves which network was made
    // and then opens its options for checking.
    std::unique_ptr<Platform::AdNetwork> made = HouseAdNetwork::Create(settings);
    auto* house = dynamic_cast<HouseAdNetwork*>(made.get());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->options().url, "http://127.0.0.1:9/ads");
    EXPECT_DOUBLE_EQ(house->options().fillRate, 0.25);
    EXPECT_DOUBLE_EQ(house->options().videoSeconds, 3);
    EXPECT_EQ(house->Placement().rewardAmount, 40);

    // One number out of range, one number given as text, and one zero duration, which is refused
    // because a video must last some time.
    for (const char* bad : {R"({"ads_fill_rate": 1.5})", R"({"ads_fill_rate": "1"})",
                            R"({"ads_video_seconds": 0})"}) {
        SCOPED_TRACE(bad);
        try {
            settings.LoadText(bad);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& failure) {
            EXPECT_NE(std::string(failure.what()).find("must be a number from"), std::string::npos)
                << failure.what();
        }
    }
    // 0.25 comes from the text accepted earlier; a refused text that fell back to defaults would
    // give 1.
    EXPECT_DOUBLE_EQ(settings.AdsFillRate(), 0.25) << "a refused text changes nothing";
}

}  // namespace
