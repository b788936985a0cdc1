#include <gtest/gtest.h>

#include <memory>

#include "gameplay/GameInterstitialPopups.h"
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
        object->SetActive(false);
        popups = &object->AddComponent<InterstitialPopups>();
        object->AddComponent<Product::GameInterstitialPopups>();
    }
    ~GameInterstitialPopupsTest() override { Zelkor::GameState::instance = nullptr; }
    void Add(Menu popup) {
        InterstitialPopups::Popup candidate;
        candidate.popup = popup;
        popups->popups.push_back(candidate);
    }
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
    EXPECT_EQ(InterstitialPopups::GetPopup(), Menu::GoToShopPopup);
    EXPECT_FALSE(popups->popups[5].additionalConditions);
}

TEST_F(GameInterstitialPopupsTest, TheStarterPackShowsWhileItsOfferIsOpen) {
    Add(Menu::StarterPackPopup);
    Start();
    const double now = Zelkor::Utils::TimeUtils::NowUnixTimestamp();
    Zelkor::GameState::instance->StarterPackTimeout = now + 60;
    EXPECT_TRUE(InterstitialPopups::CanShowPopup(Menu::StarterPackPopup));
    Zelkor::GameState::instance->StarterPackTimeout = -1;  // bought
    EXPECT_FALSE(InterstitialPopups::CanShowPopup(Menu::StarterPackPopup));
}

TEST_F(GameInterstitialPopupsTest, TheLogInGiftWaitsForAPlayerWhoNeverLoggedIn) {
    Add(Menu::FacebookLoginGiftPopup);
    Add(Menu::InviteFriendPopup);
    Start();
    EXPECT_EQ(InterstitialPopups::GetPopup(), Menu::FacebookLoginGiftPopup);
    Zelkor::GameState::instance->LoggedInToFacebook = true;
    // Not logged in now, so no invitation either.
    EXPECT_EQ(InterstitialPopups::GetPopup(), Menu::None);
}

}  // namespace
