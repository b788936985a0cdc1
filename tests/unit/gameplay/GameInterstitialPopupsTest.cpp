/*
 * Checks which candidate the popup list offers once the game's own conditions are attached, and
 * which candidates make the game hide the ad banner. The fixture puts the list and the component
 * that supplies the conditions on one inactive object. A test adds candidates, calls Start, then
 * asks through static functions of InterstitialPopups. The player state, the don't-show-again set
 * and the ad network are static too, so they are replaced or reset around their use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "OnlineServicesFakes.h"
#include "advertising/SupersonicAdsProvider.h"
#include "gameplay/GameInterstitialPopups.h"
#include "support/FakeAdNetwork.h"
#include "utils/EnumNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "ui/InterstitialPopups.h"
#include "utils/TimeUtils.h"

namespace {

using Zelkor::UI::InterstitialPopups;
using Zelkor::UI::Menu;

// The game's conditions on a list of candidates, with a player state and no run.
class GameInterstitialPopupsTest : public ::testing::Test {
protected:
    GameInterstitialPopupsTest() {
        Zelkor::GameState::instance = Zelkor::GameState::Create();
        InterstitialPopups::dontShowAgain.clear();
        object = Platform::GameObject::Create("Interstitials");
        // Activation creates the components, so the object stays inactive until the test has
        // filled the list.
        object->SetActive(false);
        popups = &object->AddComponent<InterstitialPopups>();
        object->AddComponent<Product::GameInterstitialPopups>();
    }
    // This body runs before the members are destroyed, so the runtime goes down with the player
    // state already null.
    ~GameInterstitialPopupsTest() override { Zelkor::GameState::instance = nullptr; }
    void Add(Menu popup) {
        InterstitialPopups::Popup candidate;
        candidate.popup = popup;
        popups->popups.push_back(candidate);
    }
    // Call it after the last Add, so that the components see the whole list when they are created.
    void Start() {
        object->SetActive(true);
        runtime.Frame(1.0 / 60);
    }

    Platform::Runtime runtime;
    Platform::GameObject* object = nullptr;
    InterstitialPopups* popups = nullptr;
};

TEST_F(GameInterstitialPopupsTest, EveryRateUsAndLikeUsCandidateGetsItsCondition) {
    // No run has reached a level's end, so none of these may show, later ones included.
    Add(Menu::RateUsPopup);
    Add(Menu::FacebookLikeUsPopup);
    Add(Menu::RateUsPopup);
    Add(Menu::FacebookLikeUsPopup);
    Add(Menu::CrossPromoVideoPopup);
    Add(Menu::GoToShopPopup);  // no condition of its own
    Start();
    // If only the first match of each kind got a condition, the second RateUsPopup at index 2
    // would be free to show ahead of the shop at index 5.
    EXPECT_EQ(InterstitialPopups::GetPopup(), Menu::GoToShopPopup);
    EXPECT_FALSE(popups->popups[5].additionalConditions);
}

TEST_F(GameInterstitialPopupsTest, TheStarterPackShowsWhileItsOfferIsOpen) {
    Add(Menu::StarterPackPopup);
    Start();
    const double now = Zelkor::Utils::TimeUtils::NowUnixTimestamp();
    // A minute ahead keeps the offer open however slowly the test runs.
    Zelkor::GameState::instance->StarterPackTimeout = now + 60;
    EXPECT_TRUE(InterstitialPopups::CanShowPopup(Menu::StarterPackPopup));
    Zelkor::GameState::instance->StarterPackTimeout = -1;  // bought
    EXPECT_FALSE(InterstitialPopups::CanShowPopup(Menu::StarterPackPopup));
}

TEST_F(GameInterstitialPopupsTest, TheLogInGiftWaitsForAPlayerWhoNeverLoggedIn) {
    Add(Menu::FacebookLoginGiftPopup);
    Add(Menu::InviteFriendPopup);
    Start();
    struct Case {
        bool network;
        bool loggedInBefore;
        Menu expected;
    };
    // Without a social network there is nothing to log in to; not logged in now, there
    // is no invitation either.
    const Case cases[] = {{true, false, Menu::FacebookLoginGiftPopup},
                          {true, true, Menu::None},
                          {false, false, Menu::None}};
    // The list was started once, before the loop, yet each case expects its own answer, so the
    // conditions must be evaluated at the query and not stored at creation.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.network << c.loggedInBefore);
        Platform::GameObject* social = Platform::GameObject::Create("Social");
        social->SetActive(false);
        auto& manager = social->AddComponent<Zelkor::Social::FacebookManager>();
        manager.SetNetwork(std::make_unique<OnlineTesting::FakeSocialNetwork>());
        // Left inactive, the manager is never created, which is how a case without a network is
        // staged.
        if (c.network) social->SetActive(true);
        Zelkor::GameState::instance->LoggedInToFacebook = c.loggedInBefore;
        EXPECT_EQ(InterstitialPopups::GetPopup(), c.expected);
        // Removed at once so that the next case does not meet this manager.
        Platform::GameObject::DestroyImmediate(social);
    }
}

TEST_F(GameInterstitialPopupsTest, TheSocialAndRatingOffersHideTheBanner) {
    struct Case {
        Menu popup;
        bool hides;
    };
    for (const Case& c : {Case{Menu::InviteFriendPopup, true}, Case{Menu::RateUsPopup, true},
                          Case{Menu::StarterPackPopup, false}}) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(c.popup));
        auto owned = std::make_unique<TestSupport::FakeAdNetwork>();
        // Ownership moves away on the next line, so this pointer is kept to read the recorded
        // calls before Reset.
        TestSupport::FakeAdNetwork* network = owned.get();
        Zelkor::Advertising::SupersonicAdsProvider::SetNetwork(std::move(owned), "key");
        Platform::GameObject* list = Platform::GameObject::Create("Interstitials");
        list->SetActive(false);
        InterstitialPopups::Popup candidate;
        candidate.popup = c.popup;
        list->AddComponent<InterstitialPopups>().popups = {candidate};
        list->AddComponent<Product::GameInterstitialPopups>();
        list->SetActive(true);
        // No frame has run by now, so the banner must be hidden during activation itself.
        const bool hidden = std::find(network->calls.begin(), network->calls.end(), "HideBanner") !=
                            network->calls.end();
        EXPECT_EQ(hidden, c.hides);
        Platform::GameObject::DestroyImmediate(list);
        Zelkor::Advertising::SupersonicAdsProvider::Reset();
    }
}

}  // namespace
