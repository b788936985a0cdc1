#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MenuWorld.h"
#include "advertising/Ads.h"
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
    AdWidgets() {
        ScreenContent info = Still();
        info.build = [](Platform::GameObject& root) {
            root.AddComponent<ScriptRecorder>(log(), "info");
        };
        Screen(Menu::InformationPopup, info);
        Screen(Menu::StaticAdPopup, Still());
        Screen(Menu::MainMenu, Still());
        manager->MoveMenuIn(Menu::MainMenu);
        Zelkor::GameState::Create();
        savedReward_ = Ads::nextRewardValue;
    }
    ~AdWidgets() override {
        Ads::nextRewardValue = savedReward_;
        Zelkor::GameState::instance.reset();
        Platform::Settings::Current() = Platform::Settings();
    }
    static CallLog& log() {
        static CallLog calls;
        return calls;
    }

    // A widget on a new button object, created after its fields are set.
    template <class T>
    T& Make(const std::function<void(T&)>& setUp = {}) {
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
    static void Click(Platform::Component& widget) {
        widget.GetComponent<Platform::Button>()->Click();
    }
    // The parameters the information popup was last shown with.
    std::optional<MenuParameters> InfoShown() const {
        GameObject* info = Loaded(Menu::InformationPopup);
        if (info == nullptr || !info->activeSelf()) return std::nullopt;
        return info->GetComponent<ScriptRecorder>()->last;
    }

private:
    int savedReward_ = 0;
};

class ExitWithAd : public AdWidgets {
protected:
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
        manager->ShowPopup(Menu::StaticAdPopup, std::nullopt, false);
        Settle();
        ASSERT_TRUE(Shown(Menu::StaticAdPopup));
        // The component joins the popup on screen, as when its ad is showing.
        GameObject* ad = GameObject::Create("StaticAd", Loaded(Menu::StaticAdPopup));
        ad->AddComponent<AdUI::StaticAdPopup>();
        c.raise();
        Settle();
        EXPECT_FALSE(Shown(Menu::StaticAdPopup));
        EXPECT_TRUE(manager->popups.empty());
        EXPECT_TRUE(Ads::OnStaticAdClosedEvent.Empty());
        EXPECT_TRUE(Ads::OnStaticAdShowFailedEvent.Empty());
        GameObject::Destroy(ad);
        Frames(1);
    }
}

TEST_F(AdWidgets, TheStaticAdPopupTakesItsPlacementFromItsParameters) {
    auto& popup = Make<AdUI::StaticAdPopup>();
    EXPECT_EQ(popup.placement, AdsConfig::Placement::GameOver);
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
    Screen(Menu::GoToShopPopup, Still());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        manager->ShowPopup(Menu::GoToShopPopup, std::nullopt, false);
        Settle();
        Platform::Component& button = c.make();
        ASSERT_TRUE(button.gameObject().activeSelf());
        EXPECT_FALSE(dynamic_cast<Zelkor::UI::IDrawable&>(button).ShouldDraw());
        c.click(button);
        Settle();
        EXPECT_FALSE(button.gameObject().activeSelf());
        EXPECT_EQ(InfoShown(), (MenuParameters{{"text", c.text}, {"dismissible", "True"}}));
        EXPECT_TRUE(Shown(Menu::GoToShopPopup));
        EXPECT_TRUE(Ads::OnRewardedVideoClosedEvent.Empty());
        manager->HideAllPopups();
        Settle();
    }
}

TEST_F(AdWidgets, TheRewardedVideoButtonShowsTheNextRewardInItsFormat) {
    auto& button = Make<AdUI::RewardedVideoButton>([](AdUI::RewardedVideoButton& b) {
        b.priceText = b.GetComponent<Platform::Text>();
        b.priceFormat = "Watch a video: +{0:#,0} gems";
    });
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

TEST(CrossPromoConfig, TheAddressesLieOnTheHostOfTheSettings) {
    struct Case {
        const char* host;
        const char* picture;
    };
    const Case cases[] = {
        {"", ""},
        {"promo.example", "http://promo.example/games/mirkzal/cp/popup.png"},
        {"promo.example:8080/", "http://promo.example:8080/games/mirkzal/cp/popup.png"},
        {"https://promo.example", "https://promo.example/games/mirkzal/cp/popup.png"},
        {"http://127.0.0.1:5000//", "http://127.0.0.1:5000/games/mirkzal/cp/popup.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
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
    Platform::Settings::Current() = Platform::Settings();
}

// The menu world with its web client polled at every frame, as the program does.
class CrossPromoPictures : public AdWidgets {
protected:
    CrossPromoPictures() {
        runtime.onFrameStart().Add([this] { web.Poll(); });
    }
    void Host(const std::string& host) {
        Platform::Settings::Current().LoadText(R"({"cross_promotion_host": ")" + host + "\"}",
                                               "test settings");
    }
    // Frames (a millisecond apart) until `done`; false after 15 s.
    bool RunUntil(const std::function<bool()>& done) {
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
    const std::string url = CrossPromoConfig::ImageUrl(CrossPromoConfig::Type::Popup);
    EXPECT_TRUE(AdUI::CrossPromoImage::OnItsWay(url));
    EXPECT_FALSE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Popup));
    ASSERT_TRUE(RunUntil([&] { return !AdUI::CrossPromoImage::OnItsWay(url); }));
    EXPECT_TRUE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Popup));
    EXPECT_TRUE(Picture(CrossPromoConfig::Type::Popup).ShouldDraw());
}

TEST_F(CrossPromoPictures, WithoutAHostOrWithAFailedDownloadNothingIsShown) {
    auto& none = Picture(CrossPromoConfig::Type::Exit);
    EXPECT_EQ(none.url, "");
    EXPECT_FALSE(AdUI::CrossPromoImage::Fetch(CrossPromoConfig::Type::Exit));
    EXPECT_FALSE(AdUI::CrossPromoImage::OnItsWay(""));
    Frames(5);
    EXPECT_FALSE(none.ShouldDraw());

    // A server without the picture: the download fails and the picture stays hidden.
    TestSupport::LocalHttpServer server;
    Host(server.Url("/missing"));
    auto& missing = Picture(CrossPromoConfig::Type::Exit);
    ASSERT_TRUE(AdUI::CrossPromoImage::OnItsWay(missing.url));
    ASSERT_TRUE(RunUntil([&] { return !AdUI::CrossPromoImage::OnItsWay(missing.url); }));
    EXPECT_FALSE(missing.isLoaded);
    EXPECT_FALSE(missing.ShouldDraw());
}

}  // namespace AdWidgetsTests
