// The social screens' elements over a stand-in social network: the log-in toggles, the
// log-in reward's hint, the share and invite buttons, and the joined friends' count and
// reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "OnlineServicesFakes.h"
#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "social/FacebookManager.h"
#include "social/GooglePlayManager.h"
#include "social/FacebookUserDetails.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/FacebookInviteButton.h"
#include "social/ui/FacebookLoginButton.h"
#include "social/ui/FacebookLoginRewardUI.h"
#include "social/ui/FriendPointer.h"
#include "social/ui/GooglePlayLoginButton.h"
#include "social/ui/NewJoiningFriendsCountText.h"
#include "social/ui/NewJoiningFriendsRewardText.h"
#include "social/ui/ShareVictoryButton.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace {

using Platform::GameObject;
using Product::GameEngine;
using Zelkor::GameState;
using Zelkor::Social::FacebookManager;

// The tests compare sprites by pointer, so one plain circle serves as the face of every button,
// and only the object and its name differ.
std::shared_ptr<const Platform::Sprite> Dot(const std::string& name) {
    Platform::Shape dot;
    dot.Add(Platform::Shape::Circle({0, 0}, 1, Platform::Color::White()));
    return Platform::Sprite::FromShape(dot, name);
}

// A player state, an engine (created, not started) and optionally the social network's
// manager over a stand-in.
class SocialScreens : public RunTesting::RunWorld {
protected:
    // The engine is made inactive so that its reward is set, and the level table and challengers
    // are in place, before it is activated. The gem price and friendsJoined are statics that
    // outlive a test, so each test starts by setting them: 10 gems for a friend, and none joined
    // yet.
    SocialScreens() {
        Product::GameShop::GEMS_FOR_JOINED_FRIEND = 10;
        Product::UI::NewJoiningFriendsCountText::friendsJoined = 0;
        Levels({{500, "sand"}, {700, "moss"}});
        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->facebookLoginReward = 100;
        engine->gameObject().SetActive(true);
    }
    // OnLoggedIn and OnLoggedOut are static events. Handlers bound by this test's buttons would
    // otherwise still be on them when the next test raises one.
    ~SocialScreens() override {
        Product::GameShop::GEMS_FOR_JOINED_FRIEND = 0;
        FacebookManager::OnLoggedIn.Clear();
        FacebookManager::OnLoggedOut.Clear();
    }

    void Network() {
        auto& facebook = Inactive<FacebookManager>("Social");
        auto owned = std::make_unique<OnlineTesting::FakeSocialNetwork>();
        network = owned.get();
        facebook.SetNetwork(std::move(owned));
        // The manager is activated only after it holds its network.
        facebook.gameObject().SetActive(true);
    }

    // A button with a face and a label, and the component T on it, inactive.
    template <class T>
    T& Button(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        // The object stays inactive when it is returned, so a test can set the fields of T before
        // activating it. Image, Button and the label exist before T is added.
        object->SetActive(false);
        object->AddComponent<Platform::Image>().SetSprite(Dot("login"));
        object->AddComponent<Platform::Button>();
        GameObject* label = GameObject::Create("Label", object);
        label->AddComponent<Platform::Text>().SetText("?");
        return object->AddComponent<T>();
    }

    // Works only for objects made by Button(), because the child named "Label" and its Text are
    // used without a null check.
    static std::string Label(Platform::Component& button) {
        return button.gameObject().FindChild("Label")->GetComponent<Platform::Text>()->text();
    }


    GameEngine* engine = nullptr;
    // Null until Network() is called, which is how the reward hint test tells whether the manager
    // exists yet. Not owned here.
    OnlineTesting::FakeSocialNetwork* network = nullptr;
};

TEST_F(SocialScreens, TheLogInToggleFollowsTheLogInAndHidesWithoutANetwork) {
    // Built before Network(), so there is no manager for it to ask.
    auto& hidden = Button<Zelkor::Social::UI::FacebookLoginButton>("Offline");
    hidden.gameObject().SetActive(true);
    EXPECT_FALSE(hidden.ShouldDraw()) << "no network to log in to";

    Network();
    auto& toggle = Button<Zelkor::Social::UI::FacebookLoginButton>("FacebookLoginButton");
    const auto loggedInLook = Dot("logout");
    toggle.logoutImage = loggedInLook;
    toggle.loginText = "Log in";
    toggle.logoutText = "Log out";
    toggle.gameObject().SetActive(true);
    Frames(1);  // started: clicks bound
    // The test never assigns loginImage. After the first frame it must hold the sprite that
    // Button() put on the face, and that pointer is what the logged-out checks compare with.
    const auto loggedOutLook = toggle.loginImage;
    ASSERT_NE(loggedOutLook, nullptr) << "taken from the button's own image";
    auto* image = toggle.GetComponent<Platform::Image>();

    ASSERT_TRUE(toggle.ShouldDraw());
    toggle.OnDraw();
    EXPECT_EQ(Label(toggle), "Log in");
    EXPECT_EQ(image->sprite(), loggedOutLook);
    // Only the request is counted here. The test sets loggedIn itself below, so the log-in and its
    // event can be checked apart from the click.
    toggle.GetComponent<Platform::Button>()->Click();
    EXPECT_EQ(network->logins, 1);

    // The state is changed before the event is raised, so a handler that asks the network sees the
    // new answer. No OnDraw() is called in between, so the event alone has to change the label and
    // the image.
    network->loggedIn = true;
    FacebookManager::OnLoggedIn.Raise();
    EXPECT_EQ(Label(toggle), "Log out");
    EXPECT_EQ(image->sprite(), loggedInLook);
    toggle.GetComponent<Platform::Button>()->Click();
    EXPECT_FALSE(network->loggedIn) << "a click while logged in logs out";
    FacebookManager::OnLoggedOut.Raise();
    EXPECT_EQ(Label(toggle), "Log in");

    // The popup's toggle goes once logged in.
    auto& gift = Button<Zelkor::Social::UI::FacebookLoginButton>("Gift");
    // Set while the object is still inactive. The click above has logged the network out again, so
    // this toggle starts out visible.
    gift.hideWhenLoggedIn = true;
    gift.gameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(gift.ShouldDraw());
    network->loggedIn = true;
    FacebookManager::OnLoggedIn.Raise();
    // The event deactivates the whole object, and ShouldDraw() gives the same answer on its own.
    EXPECT_FALSE(gift.gameObject().activeSelf());
    EXPECT_FALSE(gift.ShouldDraw());
}

TEST_F(SocialScreens, TheGamesServiceToggleHidesWithoutTheService) {
    auto& toggle = Button<Zelkor::Social::UI::GooglePlayLoginButton>("GooglePlayLoginButton");
    toggle.gameObject().SetActive(true);
    EXPECT_FALSE(toggle.ShouldDraw());

    auto& play = Inactive<Zelkor::Social::GooglePlayManager>("Games");
    play.SetService(std::make_unique<OnlineTesting::FakeGamesService>());
    play.gameObject().SetActive(true);
    // The same toggle, neither rebuilt nor activated again, now wants to be drawn. Its answer
    // therefore follows the service as it is at the time of the call, not as it was when the
    // toggle appeared.
    EXPECT_TRUE(toggle.ShouldDraw());
}

TEST_F(SocialScreens, TheRewardHintShowsWhileTheRewardWaitsForANetworkToLogInTo) {
    struct Case {
        bool network;
        bool rewardWaits;
        bool loggedIn;
        bool shown;
    };
    const Case cases[] = {{true, true, false, true},
                          {false, true, false, false},
                          {true, false, false, false},
                          {true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.network << c.rewardWaits << c.loggedIn);
        if (c.network && network == nullptr) Network();
        if (!c.network && network != nullptr) continue;  // the cases without come first
        // Network and player state are both set before this case's hint is built and activated.
        if (network != nullptr) network->loggedIn = c.loggedIn;
        state->GiveRewardToFacebookLogin = c.rewardWaits;
        GameObject* object = GameObject::Create("Hint");
        object->SetActive(false);
        auto& text = object->AddComponent<Platform::Text>();
        auto& hint = object->AddComponent<Zelkor::Social::UI::FacebookLoginRewardUI>();
        hint.format = "+{0} gems";
        object->SetActive(true);
        EXPECT_EQ(hint.ShouldDraw(), c.shown);
        // Called whatever ShouldDraw() said, because the text must be right even for a hint that
        // is not shown. The 100 is the engine's facebookLoginReward from the fixture, put in place
        // of {0}.
        hint.OnDraw();
        EXPECT_EQ(text.text(), "+100 gems");
        // Each case builds its own hint, so the old one is removed at once rather than left to
        // live beside the next.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(SocialScreens, TheHintGoesWhenThePlayerLogsIn) {
    Network();
    GameObject* object = GameObject::Create("Hint");
    // The object is already active and has no Text, so this covers only the reaction to the event:
    // the hint switches its own object off without being drawn.
    object->AddComponent<Zelkor::Social::UI::FacebookLoginRewardUI>();
    ASSERT_TRUE(object->activeSelf());
    network->loggedIn = true;
    FacebookManager::OnLoggedIn.Raise();
    EXPECT_FALSE(object->activeSelf());
}

// The gain is friendsPlaying less MaxFriendsPlaying, 4 - 2 = 2 friends, at 10 gems each. The 20
// gems go to both the balance (5 to 25) and the lifetime total (50 to 70), and the maximum rises
// to 4 so that the same friends are not paid for twice.
TEST_F(SocialScreens, TheJoinedFriendsRewardIsPaidOnceSavedAndCountedAsEarned) {
    state->Coins = 5;
    state->TotalCoinsEarned = 50;
    state->MaxFriendsPlaying = 2;
    engine->friendsPlaying = 4;  // two friends joined

    GameObject* popup = GameObject::Create("Popup");
    popup->SetActive(false);
    GameObject* reward = GameObject::Create("RewardText", popup);
    reward->AddComponent<Platform::Text>();
    auto& rewardText = reward->AddComponent<Product::UI::NewJoiningFriendsRewardText>();
    GameObject* count = GameObject::Create("FriendsCount", popup);
    count->AddComponent<Platform::Text>();
    count->AddComponent<Product::UI::NewJoiningFriendsCountText>();
    // Activation alone triggers the payment; nothing is drawn before the checks. By the time the
    // count is read the maximum is already 4, so a difference taken afresh would give 0 instead of
    // the expected 2.
    popup->SetActive(true);

    EXPECT_EQ(state->Coins, 25u);
    EXPECT_EQ(state->TotalCoinsEarned, 70u);
    EXPECT_EQ(state->MaxFriendsPlaying, 4u);
    EXPECT_EQ(count->GetComponent<Platform::Text>()->text(), "2") << "shown after the payment";
    EXPECT_EQ(reward->GetComponent<Platform::Text>()->text(), "20");
    // Reads the state back from the save, which shows that the payment and the raised maximum were
    // stored together.
    std::shared_ptr<GameState> saved = SavedState();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Coins, 25u);
    EXPECT_EQ(saved->MaxFriendsPlaying, 4u);

    // Drawn again, hidden and shown again: nothing more.
    for (int i = 0; i < 3; ++i) rewardText.OnDraw();
    // Showing the popup again finds 4 - 4 = 0 new friends, so neither the balance nor the lifetime
    // total moves.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(state->Coins, 25u);
    EXPECT_EQ(state->TotalCoinsEarned, 70u);
}

// The maximum only rises. If the 0 of a list not yet loaded were stored over 3, the same three
// friends would count as newly joined when the scores arrived, and would be paid for again.
TEST_F(SocialScreens, FriendsSeenAreNeverLoweredBeforeTheScoresCome) {
    state->MaxFriendsPlaying = 3;
    engine->friendsPlaying = 0;  // no score list yet
    GameObject* count = GameObject::Create("FriendsCount");
    count->AddComponent<Platform::Text>();
    count->AddComponent<Product::UI::NewJoiningFriendsCountText>();
    count->SetActive(false);
    EXPECT_EQ(state->MaxFriendsPlaying, 3u);
    engine->friendsPlaying = 5;
    // One show and hide with 5 friends is enough to raise the maximum from 3 to 5 and to save it.
    count->SetActive(true);
    count->SetActive(false);
    EXPECT_EQ(state->MaxFriendsPlaying, 5u);
    EXPECT_EQ(SavedState()->MaxFriendsPlaying, 5u);
}

TEST_F(SocialScreens, TheVictoryShareIsForTheChallengerWithTheBestScoreAndTheWeapon) {
    // Each {0} is replaced, not just the first, and the score is written without a thousands
    // separator.
    EXPECT_EQ(Product::UI::ShareVictoryButton::BodyFor("I ran {0} with my {1}! {0}!", 1234,
                                                       "Sun Cannon"),
              "I ran 1234 with my Sun Cannon! 1234!");

    Network();
    struct Case {
        bool loggedIn;
        const char* challenger;
        bool shown;
    };
    // The button needs both a logged-in player and a challenger; the second and third cases each
    // take one of them away.
    for (const Case& c : {Case{true, "1002", true}, Case{true, "", false}, Case{false, "1002", false}}) {
        SCOPED_TRACE(testing::Message() << c.loggedIn << c.challenger);
        network->loggedIn = c.loggedIn;
        engine->challengerId = c.challenger;
        state->Highscore = 321;
        auto& share = Button<Product::UI::ShareVictoryButton>("ShareVictoryButton");
        share.postBody = "Beat {0}";
        share.gameObject().SetActive(true);
        // The test always activates the button, so in the cases that are not shown it has to
        // switch itself off during activation.
        EXPECT_EQ(share.gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(share.toId, "1002");
            // On activation postBody turns from a template into the finished text with the high
            // score, while bodyFormat keeps the template with its {0}.
            EXPECT_EQ(share.postBody, "Beat 321");
            EXPECT_EQ(share.bodyFormat, "Beat {0}");
            network->loggedIn = false;
            FacebookManager::OnLoggedOut.Raise();
            EXPECT_FALSE(share.gameObject().activeSelf()) << "gone on log-out";
        }
        GameObject::DestroyImmediate(&share.gameObject());
    }
}

TEST_F(SocialScreens, TheInviteButtonIsForALoggedInPlayer) {
    Network();
    for (bool loggedIn : {false, true}) {
        network->loggedIn = loggedIn;
        auto& invite = Button<Zelkor::Social::UI::FacebookInviteButton>("FacebookInviteButton");
        invite.gameObject().SetActive(true);
        // As with the share button, activation is the moment of the check: a logged-out player's
        // button goes inactive again by itself.
        EXPECT_EQ(invite.gameObject().activeSelf(), loggedIn);
        GameObject::DestroyImmediate(&invite.gameObject());
    }
}

TEST_F(SocialScreens, TheMapsPlatesTellThePlayerAsYouAndFriendsByFirstName) {
    auto bob = std::make_shared<Zelkor::Social::FacebookUserDetails>();
    bob->id = "1002";
    bob->name = "Bob Sample";
    bob->firstName = "Bob";
    Zelkor::Social::FacebookUserDetails::Store(bob);
    EXPECT_EQ(Product::UI::FriendPointer::PlateName("1002", false), "Bob");
    // The flag decides, not the id: with true the plate reads "You" in place of a name. An id
    // without stored details gives an empty plate.
    EXPECT_EQ(Product::UI::FriendPointer::PlateName("1001", true), "You");
    EXPECT_EQ(Product::UI::FriendPointer::PlateName("nobody", false), "");
    // The victory popup's line holds the first name too.
    GameObject* line = GameObject::Create("ChallengerName");
    line->SetActive(false);
    line->AddComponent<Platform::Text>();
    auto& name = line->AddComponent<Product::UI::ChallengerNameText>();
    name.format = "You beat {0}!";
    // The challenger is set before the line is activated, because the text is filled in on
    // activation and no draw follows.
    engine->challengerId = "1002";
    line->SetActive(true);
    EXPECT_EQ(line->GetComponent<Platform::Text>()->text(), "You beat Bob!");
    // The details are kept in a static store, so Bob would otherwise still be known to later
    // tests.
    Zelkor::Social::FacebookUserDetails::Clear();
}

}  // namespace
