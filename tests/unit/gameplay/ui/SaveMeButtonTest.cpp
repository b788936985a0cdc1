/*
 * Drives the save-me purchase from the offer popup to the player's balance, checking prices,
 * bookkeeping, reports, the countdown and the purchase effect. The fixture registers the screens
 * and starts a run; a test then sets coins and price, calls ShowOffer() to load the popup, adjusts
 * the button, and clicks it with Press(). Results are read from the player state, the run
 * controller, the menu manager and the queue of analytics events. The button exists only once the
 * popup is loaded, so its fields can be set only after ShowOffer(). The run's saveMePrice carries
 * over from one purchase to the next within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RunControlsWorld.h"
#include "economy/ui/CanvasEffects.h"
#include "gameplay/ui/product/SaveMeButton.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "reporting/BI.h"
#include "state/GameStateManager.h"

using Product::UI::SaveMeButton;
using Zelkor::GameState;
using Zelkor::Reporting::BI;

namespace {

// The save-me popup: the button, its price text and its countdown (a three-second
// animation), shown during a run.
class SaveMeButtonTest : public RunControlsTest::RunControlsWorld {
protected:
    // Screens are registered before the menu manager is asked for them. The 10,000 coins cover the
    // first two prices (1,000 and 1,800), and Stranger makes the first purchase count as a first
    // buy. The run has to be started, since an offer without a run sells nothing.
    SaveMeButtonTest() {
        Screen(Menu::GameGuiMenu);
        Screen(Menu::InformationPopup);
        Screen(Menu::SaveMePopup, [](GameObject& root) {
            GameObject* object = GameObject::Create("SaveMe", &root);
            object->AddComponent<Platform::Button>();
            object->AddComponent<SaveMeButton>().saveState = true;
            GameObject::Create("SaveMePrice", object)->AddComponent<Platform::Text>();
            // Nothing here hands the Animator to the button, yet the shortfall test reaches it
            // through countdownAnimation, so the button has to pick it up by itself.
            auto& countdown =
                GameObject::Create("CountdownEffect", object)->AddComponent<Platform::Animator>();
            Platform::Animator::State counting;
            counting.name = "Countdown";
            counting.duration = 3;
            countdown.AddState(std::move(counting));
        });
        state->Coins = 10000;
        state->ShopEngagement = GameState::ShopEngagementType::Stranger;
        run->StartNewGame();
        manager->MoveMenuIn(Menu::GameGuiMenu);
    }

    void ShowOffer() {
        manager->ShowPopup(Menu::SaveMePopup, std::nullopt, false);
        // Settling takes 1.5 seconds, half of the three-second countdown, so the offer is still
        // open when a test presses the button.
        Settle();
    }
    // Looked up on each call instead of being kept, so it follows the screen that is loaded now.
    // The popup must have been shown first, because Loaded() gives null otherwise.
    SaveMeButton& Button() const {
        return *Loaded(Menu::SaveMePopup)->GetComponentInChildren<SaveMeButton>(true);
    }
    std::string PriceText() const {
        return Loaded(Menu::SaveMePopup)
            ->FindChild("SaveMe/SaveMePrice")
            ->GetComponent<Platform::Text>()
            ->text();
    }
    void Press() { Button().button->Click(); }
    // The value of `key` in the last event called `name`, as text; "-" when there is none.
    static std::string Key(const std::string& name, const std::string& key) {
        // Goes backwards so that the newest event of that name decides. If that event lacks the
        // key the result is "-", even when an older one has it.
        for (auto it = BI::eventsQueue.rbegin(); it != BI::eventsQueue.rend(); ++it) {
            if ((*it)->Get("event").ToString() != name) continue;
            const auto* value = (*it)->Find(key);
            return value != nullptr ? value->ToString() : "-";
        }
        return "-";
    }
};

}  // namespace

// The price runs 1,000, 1,800, 3,200 and is part of the item id. It rises at the purchase, and
// each newly shown popup picks it up. The balance goes 10,000 - 1,000 = 9,000, then 9,000 - 1,800
// = 7,200.
TEST_F(SaveMeButtonTest, ThePopupShowsTheCurrentPriceAndEachUseRaisesIt) {
    ShowOffer();
    EXPECT_EQ(PriceText(), "1,000");
    EXPECT_EQ(Button().itemId, "SaveMe1000");
    EXPECT_EQ(Button().price, 1000u);

    Press();
    Settle();
    EXPECT_FALSE(manager->IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(state->Coins, 9000u);
    EXPECT_EQ(run->saveMePrice, 1800);
    EXPECT_TRUE(run->isRunning());

    ShowOffer();
    EXPECT_EQ(PriceText(), "1,800");
    Press();
    Settle();
    EXPECT_EQ(state->Coins, 7200u);

    ShowOffer();
    EXPECT_EQ(PriceText(), "3,200");
    EXPECT_EQ(Button().itemId, "SaveMe3200");
}

TEST_F(SaveMeButtonTest, APopupOpenedAfterItsRunEndedClosesWithoutTakingTheCoins) {
    // The run ends before the popup opens, so there is nothing left to save. The click still
    // closes the popup, but no coins move and no "boughtItem" is queued.
    run->OnGameOver();
    Settle();
    ASSERT_FALSE(run->hasStarted());
    ShowOffer();
    Press();
    Settle();
    EXPECT_EQ(state->Coins, 10000u);
    EXPECT_EQ(state->TotalCoinsSpent, 0u);
    EXPECT_EQ(Key("boughtItem", "item"), "-");
    EXPECT_FALSE(manager->IsPopupShown(Menu::SaveMePopup));
}

TEST_F(SaveMeButtonTest, APurchaseIsBookedSavedAndReported) {
    ShowOffer();
    Press();
    // Checked straight after the click, without settling: the booking, the save file and the
    // events must not wait for the popup to move out.
    EXPECT_EQ(state->LastBalance, 9000u);
    EXPECT_EQ(state->TotalCoinsSpent, 1000u);
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Buyer);
    EXPECT_TRUE(std::filesystem::exists(Zelkor::GameStateManager::path()));
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "firstBuy"), 1);
    EXPECT_EQ(Key("firstBuy", "item"), "SaveMe1000");
    EXPECT_EQ(Key("boughtItem", "item"), "SaveMe1000");
    EXPECT_EQ(Key("boughtItem", "coins"), "1000");

    // A buyer buys again without a second "firstBuy"; a real buyer stays one.
    Settle();
    // Set by hand to the higher standing, which the next purchase must not turn back into Buyer.
    // The event queue is never emptied in this test, so the counts below cover both purchases.
    state->ShopEngagement = GameState::ShopEngagementType::RealBuyer;
    ShowOffer();
    Press();
    const std::vector<std::string> after = EventNames();
    EXPECT_EQ(std::count(after.begin(), after.end(), "firstBuy"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "boughtItem"), 2);
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::RealBuyer);
}

// With 3 coins and a price of 10, 7 are missing. Run coins may fill the gap only if the button
// allows it and they are still to be added after the game; once credited they are already in the
// balance, and using them would spend them twice.
TEST_F(SaveMeButtonTest, RunCoinsPayOnlyWhenAllowedAndNotYetCredited) {
    struct Case {
        bool useRunCoins;
        bool addedAfterGame;
        bool bought;
    };
    const std::vector<Case> cases = {
        {true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.useRunCoins) + std::to_string(c.addedAfterGame));
        // A refused purchase leaves its popups open, so they are cleared before the next case.
        manager->HideAllPopups();
        state->Coins = 3;
        state->TotalCoinsEarned = 100;
        state->TotalCoinsSpent = 50;
        run->coinsEarnedInGame = 20;
        run->areCoinsAddedAfterGame = c.addedAfterGame;
        // A purchase raises the price, so each case sets it back to 10.
        run->saveMePrice = 10;
        ShowOffer();
        Button().purchaseWithCurrentGameCoins = c.useRunCoins;
        Press();
        if (c.bought) {
            EXPECT_EQ(state->Coins, 0u);
            // The run pays the missing 7, 20 - 7 = 13, and CrashCoins follows the new figure.
            // Those 7 count as earned at this point (100 to 107), and the full price of 10 counts
            // as spent (50 to 60).
            EXPECT_EQ(run->coinsEarnedInGame, 13);
            EXPECT_EQ(state->CrashCoins, 13u);
            EXPECT_EQ(state->TotalCoinsEarned, 107u);
            EXPECT_EQ(state->TotalCoinsSpent, 60u);
        } else {
            EXPECT_EQ(state->Coins, 3u);
            EXPECT_EQ(run->coinsEarnedInGame, 20);
            EXPECT_EQ(state->TotalCoinsSpent, 50u);
            EXPECT_EQ(Key("lowFunds", "needed"), "7");
            EXPECT_EQ(run->saveMePrice, 10);
        }
        Settle();
    }
}

// A balance equal to the price is enough. The shortfall is 0, so the run's 50 coins and CrashCoins
// stay as they were even though run coins are allowed.
TEST_F(SaveMeButtonTest, ExactlyEnoughCoinsLeaveNoneAndTouchNoRunCoins) {
    run->areCoinsAddedAfterGame = true;
    run->coinsEarnedInGame = 50;
    state->Coins = 1000;
    ShowOffer();
    Button().purchaseWithCurrentGameCoins = true;
    Press();
    EXPECT_EQ(state->Coins, 0u);
    EXPECT_EQ(run->coinsEarnedInGame, 50);
    EXPECT_EQ(state->CrashCoins, 0u);
}

TEST_F(SaveMeButtonTest, TooFewCoinsHoldTheCountdownUntilTheFundsPopupHasGone) {
    state->Coins = 400;
    ShowOffer();
    Platform::Animator& countdown = *Button().countdownAnimation;
    Seconds(1);
    ASSERT_GT(countdown.normalizedTime(), 0.2f);

    Press();
    EXPECT_EQ(Key("lowFunds", "needed"), "600");
    EXPECT_EQ(Key("lowFunds", "item"), "SaveMe1000");
    EXPECT_EQ(state->Coins, 400u);
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Stranger);
    EXPECT_TRUE(manager->IsPopupShown(Menu::SaveMePopup));
    EXPECT_TRUE(manager->IsPopupShown(Menu::InformationPopup));
    // The refused click disables the Animator, so its time stands still and the player does not
    // lose the offer while the funds popup is up.
    EXPECT_FALSE(countdown.enabled());
    const float held = countdown.normalizedTime();
    Seconds(1);
    EXPECT_EQ(countdown.normalizedTime(), held);

    // Other popups going away leave it held.
    manager->HidePopup(Menu::InformationPopup, false);
    Settle();
    EXPECT_FALSE(countdown.enabled());

    // The insufficient-funds popup going away starts the countdown over.
    manager->HidePopup(Menu::InsufficientFundsPopup_Unused, false);
    EXPECT_TRUE(countdown.enabled());
    EXPECT_TRUE(countdown.gameObject().activeInHierarchy());
    // Close to 0 again and not at the held value: the countdown starts from the beginning, within
    // the hide call itself.
    EXPECT_LT(countdown.normalizedTime(), 0.05f);
    Seconds(1);
    EXPECT_GT(countdown.normalizedTime(), 0.2f);

    // It listens once per shortfall: a second hide changes nothing.
    Seconds(0.5);
    // About half of the three seconds have run by now, so a second restart would show as a drop
    // below this value.
    const float running = countdown.normalizedTime();
    manager->HidePopup(Menu::InsufficientFundsPopup_Unused, false);
    EXPECT_GE(countdown.normalizedTime(), running);
}

TEST_F(SaveMeButtonTest, APaidPurchasePlaysThePurchaseEffectAtTheButtonUnlessItsSettingIsOff) {
    GameObject* effectsCanvas = GameObject::Create("Effects");
    Platform::RectTransform::Of(*effectsCanvas);
    effectsCanvas->AddComponent<Platform::Canvas>();
    auto& effects = effectsCanvas->AddComponent<Product::UI::CanvasEffects>();
    GameObject* burst = GameObject::Create("Burst", effectsCanvas);
    Platform::RectTransform::Of(*burst);
    burst->SetActive(false);
    // The burst starts hidden, so its active flag tells whether the effect was played.
    effects.purchaseEffect = burst;

    struct Case {
        bool setting;
        std::uint32_t coins;
        bool played;
    };
    // The price keeps rising between cases. The second case pays 1,800 from a fresh 10,000, so
    // only the setting holds its effect back; in the third the 10 coins are too few, and a refused
    // purchase plays nothing.
    for (const Case& c : {Case{true, 10000, true}, Case{false, 10000, false},
                          Case{true, 10, false}}) {
        SCOPED_TRACE(std::to_string(c.setting) + " with " + std::to_string(c.coins));
        manager->HideAllPopups();
        burst->SetActive(false);
        state->Coins = c.coins;
        ShowOffer();
        Button().playPurchaseEffect = c.setting;
        Button().purchaseEffectOffeset = {12, -7};
        Press();
        ASSERT_EQ(burst->activeSelf(), c.played);
        if (c.played) {
            const Platform::Vector3 button = Button().transform().position();
            const Platform::Vector3 at = burst->transform().position();
            // The effect stands at the button's position plus the offset, 12 to the right and 7
            // down, within half a unit.
            EXPECT_NEAR(at.x, button.x + 12, 0.5f);
            EXPECT_NEAR(at.y, button.y - 7, 0.5f);
        }
        Settle();
    }
}
