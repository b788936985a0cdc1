/*
 * Checks how interstitial popups are chosen, left pending on the menu manager and dropped again.
 * The fixture builds a game state, still screens for seven popups and one popups component whose
 * candidate list the tests fill. Choosers and setters act when their objects are switched on, a
 * canceller when its button is clicked, and the result is read back from the manager. Some of the
 * state is static and outlives a test, so the fixture clears it both before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "MenuWorld.h"
#include "platform/canvas/Button.h"
#include "state/GameState.h"
#include "ui/InterstitialCancelerButton.h"
#include "ui/InterstitialPopupChooser.h"
#include "ui/InterstitialPopupSetter.h"
#include "ui/InterstitialPopups.h"
#include "ui/MenuButton.h"

namespace UITest {

// A menu manager, a player state and an interstitial popups list whose candidates the
// tests set; choosers and setters go on objects that the tests switch on as a menu
// screen would.
class Interstitials : public MenuWorld {
protected:
    using Popups = Zelkor::UI::InterstitialPopups;
    using Candidate = Zelkor::UI::InterstitialPopups::Popup;

    Interstitials() {
        Zelkor::GameState::instance = Zelkor::GameState::Create();
        // Only a popup with a registered screen can become pending: FacebookLikeUsPopup is left
        // out here, and a later test counts on it being refused.
        for (Menu popup : {Menu::RateUsPopup, Menu::GoToShopPopup, Menu::DoubleGemsPopup,
                           Menu::StarterPackPopup, Menu::WinChallengePopup,
                           Menu::ChallengeFriendPopup, Menu::UpdateGamePopup})
            Screen(popup, Still());
        GameObject* object = GameObject::Create("Interstitials");
        // The static calls made by the tests read this component's lists, so it has to exist
        // before the first of them.
        popups = &object->AddComponent<Popups>();
        Popups::dontShowAgain.clear();
        Zelkor::UI::InterstitialPopupChooser::OnNoPopupChosen.Clear();
    }
    // Runs before the MenuWorld destructor, so the runtime and the manager still stand while the
    // static state is cleared.
    ~Interstitials() override {
        Zelkor::UI::InterstitialPopupChooser::OnNoPopupChosen.Clear();
        Popups::dontShowAgain.clear();
        Zelkor::GameState::instance = nullptr;
    }
    // With the defaults a candidate may appear at run counts 0, 7, 14 and so on, so a test that
    // never calls Games finds it allowed in the new game state.
    static Candidate Make(Menu popup, int first = 0, int between = 7) {
        Candidate candidate;
        candidate.popup = popup;
        candidate.gamesForFirstTime = first;
        candidate.gamesBetweenOccurrences = between;
        return candidate;
    }
    void Games(unsigned games) { Zelkor::GameState::instance->Games = games; }
    Menu Pending() const { return manager->interstitialPopup; }
    // An inactive object with `T`, switched on (drawn) by Show.
    template <class T>
    T& Placed() {
        GameObject* object = GameObject::Create("Placed");
        // Inactive before the component is added, so a test can fill in the fields before the
        // component is first enabled.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static void Show(Platform::Component& component) {
        // Switching off first makes every call a fresh activation, even when the object is already
        // on from an earlier Show.
        component.gameObject().SetActive(false);
        component.gameObject().SetActive(true);
    }

    Popups* popups = nullptr;
};

}  // namespace UITest

using UITest::Interstitials;
using Zelkor::UI::Menu;

TEST_F(Interstitials, TheShowRulesFollowTheRunCount) {
    struct Case {
        int first, between;
        std::vector<unsigned> shown;  // run counts below 18 at which it may appear
    };
    // A candidate appears at its first count and then at every further step: 3 and 5 give 3, 8 and
    // 13, with 18 just past the loop. A step of 0 means no repeats, so 4 and 0 give only 4.
    const Case cases[] = {
        {3, 5, {3, 8, 13}},
        {0, 7, {0, 7, 14}},
        {4, 0, {4}},
    };
    for (const Case& c : cases) {
        const Candidate candidate = Make(Menu::RateUsPopup, c.first, c.between);
        std::vector<unsigned> shown;
        for (unsigned games = 0; games < 18; ++games) {
            if (Popups::_CanShowPopup(candidate, games)) shown.push_back(games);
        }
        EXPECT_EQ(shown, c.shown) << c.first << "/" << c.between;
    }
}

TEST_F(Interstitials, TheFirstCandidateThatMayShowWinsAndConditionsAndChanceCount) {
    Candidate blocked = Make(Menu::RateUsPopup);
    blocked.additionalConditions = [] { return false; };
    Candidate never = Make(Menu::GoToShopPopup);
    never.chance = 0.0f;  // a random value of exactly 0 is all but impossible
    // List order decides between candidates that pass. The first fails its condition and the
    // second its chance; the last two both pass, so DoubleGemsPopup wins for standing earlier.
    popups->popups = {blocked, never, Make(Menu::DoubleGemsPopup), Make(Menu::StarterPackPopup)};
    Games(7);
    EXPECT_EQ(Popups::GetPopup(), Menu::DoubleGemsPopup);
    EXPECT_FALSE(Popups::CanShowPopup(Menu::RateUsPopup));
    // Asks about this candidate alone: it may show, although GetPopup prefers the one before it.
    EXPECT_TRUE(Popups::CanShowPopup(Menu::StarterPackPopup));
    EXPECT_FALSE(Popups::CanShowPopup(Menu::LotteryMenu));  // not a candidate
    // 8 is not a multiple of 7, so the run count now rules out all four candidates.
    Games(8);
    EXPECT_EQ(Popups::GetPopup(), Menu::None);
}

TEST_F(Interstitials, APendingPopupInTheDontOverrideListIsKept) {
    // The list protects a popup that is already pending. RateUsPopup is not on it and gives way to
    // WinChallengePopup, which then makes the next call fail.
    popups->dontOverridePopups = {Menu::WinChallengePopup};
    EXPECT_TRUE(Popups::SetInterstitialPopup(Menu::RateUsPopup));
    EXPECT_TRUE(Popups::SetInterstitialPopup(Menu::WinChallengePopup,
                                             Zelkor::UI::MenuParameters{{"a", "b"}}));
    EXPECT_FALSE(Popups::SetInterstitialPopup(Menu::ChallengeFriendPopup));
    EXPECT_EQ(Popups::GetCurrentlySetPopup(), Menu::WinChallengePopup);
    // The refused call must leave the parameters of the pending popup alone, not just the popup
    // itself.
    EXPECT_EQ(manager->interstitialPopupParameters, (Zelkor::UI::MenuParameters{{"a", "b"}}));
    Popups::UnsetInterstitialPopup();
    EXPECT_EQ(Pending(), Menu::None);
    EXPECT_EQ(manager->interstitialPopupParameters, std::nullopt);
    EXPECT_TRUE(Popups::SetInterstitialPopup(Menu::ChallengeFriendPopup));
    // A refusal for want of a screen also keeps what was pending before.
    EXPECT_FALSE(Popups::SetInterstitialPopup(Menu::FacebookLikeUsPopup));  // it has no screen
    EXPECT_EQ(Pending(), Menu::ChallengeFriendPopup);
}

TEST_F(Interstitials, AChooserSetsItsChoiceOnceInARow) {
    popups->popups = {Make(Menu::RateUsPopup)};
    auto& chooser = Placed<Zelkor::UI::InterstitialPopupChooser>();
    Show(chooser);
    EXPECT_EQ(Pending(), Menu::RateUsPopup);
    // Emptying the pending popup makes a second set visible: if the chooser set its choice again,
    // the check below would find RateUsPopup instead of None.
    Popups::UnsetInterstitialPopup();
    Show(chooser);  // the same winner again: not set a second time
    EXPECT_EQ(Pending(), Menu::None);
    EXPECT_EQ(chooser.lastPopupChosen, Menu::RateUsPopup);
}

TEST_F(Interstitials, AOncePerSessionPopupIsUsedUpOnlyWhenItIsSet) {
    Candidate once = Make(Menu::StarterPackPopup);
    once.oncePerSession = true;
    popups->popups = {once};
    // Protects the victory popup, so the chooser finds a valid candidate but fails to set it.
    popups->dontOverridePopups = {Menu::WinChallengePopup};
    ASSERT_TRUE(Popups::SetInterstitialPopup(Menu::WinChallengePopup));

    auto& chooser = Placed<Zelkor::UI::InterstitialPopupChooser>();
    Show(chooser);  // refused: the victory stays pending, the offer is not used up
    EXPECT_EQ(Pending(), Menu::WinChallengePopup);
    EXPECT_TRUE(Popups::CanShowPopup(Menu::StarterPackPopup));

    Popups::UnsetInterstitialPopup();
    // The same chooser succeeds now, so the refused attempt was not remembered as its last choice
    // either; otherwise the once-in-a-row rule would have skipped it.
    Show(chooser);
    EXPECT_EQ(Pending(), Menu::StarterPackPopup);
    EXPECT_FALSE(Popups::CanShowPopup(Menu::StarterPackPopup));
    // The run count still allows the popup; only its use in this session keeps it out.
    EXPECT_EQ(Popups::GetPopup(), Menu::None);
}

TEST_F(Interstitials, WithNoCandidateTheChooserAsksTheHookChain) {
    // A first showing at 100 runs keeps the only candidate out in a new game state, which leaves
    // the choice to the hook.
    popups->popups = {Make(Menu::RateUsPopup, 100)};
    // The hook sets the popup itself, and the menu it returns is what the chooser records as its
    // last choice.
    Zelkor::UI::InterstitialPopupChooser::OnNoPopupChosen.Add([] {
        Popups::SetInterstitialPopup(Menu::UpdateGamePopup);
        return Menu::UpdateGamePopup;
    });
    auto& chooser = Placed<Zelkor::UI::InterstitialPopupChooser>();
    Show(chooser);
    EXPECT_EQ(Pending(), Menu::UpdateGamePopup);
    EXPECT_EQ(chooser.lastPopupChosen, Menu::UpdateGamePopup);
}

TEST_F(Interstitials, ASetterSetsItsPopupOnlyWhenItsRulesAllow) {
    // The setter names a popup, but the rules come from the candidate of that name: first allowed
    // at 2 runs, so 1 run sets nothing.
    popups->popups = {Make(Menu::DoubleGemsPopup, 2)};
    auto& setter = Placed<Zelkor::UI::InterstitialPopupSetter>();
    setter.interstitialPopup = Menu::DoubleGemsPopup;
    Games(1);
    Show(setter);
    EXPECT_EQ(Pending(), Menu::None);
    Games(2);
    Show(setter);
    EXPECT_EQ(Pending(), Menu::DoubleGemsPopup);
}

TEST_F(Interstitials, ACancellerDropsThePendingPopupByItsList) {
    struct Case {
        Zelkor::UI::InterstitialCancelerButton::CancelType type;
        Menu pending;
        Menu after;
    };
    using Type = Zelkor::UI::InterstitialCancelerButton::CancelType;
    // The list holds only RateUsPopup in each case. A blacklist drops a pending popup that is
    // listed, a whitelist one that is not.
    const Case cases[] = {
        {Type::blacklist, Menu::RateUsPopup, Menu::None},
        {Type::blacklist, Menu::DoubleGemsPopup, Menu::DoubleGemsPopup},
        {Type::whitelist, Menu::RateUsPopup, Menu::RateUsPopup},
        {Type::whitelist, Menu::DoubleGemsPopup, Menu::None},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Button");
        object->SetActive(false);
        object->AddComponent<Platform::Button>();
        auto& button = object->AddComponent<Zelkor::UI::MenuButton>();
        auto& canceller = object->AddComponent<Zelkor::UI::InterstitialCancelerButton>();
        canceller.interstitials = {Menu::RateUsPopup};
        canceller.cancelType = c.type;
        object->SetActive(true);
        // Replaces whatever the previous case left pending, which works because dontOverridePopups
        // is empty here.
        ASSERT_TRUE(Popups::SetInterstitialPopup(c.pending));
        button.OnClick();
        EXPECT_EQ(Pending(), c.after) << static_cast<int>(c.type);
        Platform::GameObject::Destroy(object);
    }
}
