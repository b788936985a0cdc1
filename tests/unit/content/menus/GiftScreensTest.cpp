// The free gift as a player meets it: the main menu's way to it, the gift menu that pays
// it, the wait that follows, and the effects canvas over the screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "audio/AudioManager.h"
#include "audio/GameAudio.h"
#include "content/EffectsCanvasBuilder.h"
#include "economy/GameShop.h"
#include "economy/ui/CanvasEffects.h"
#include "economy/ui/GiftMenu.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Animator.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "state/GameStateManager.h"

namespace MenuScreenTests {

// The menu screens with the shipped shop (first gift 100, waits of 5, 15, ... minutes),
// the audio manager, and a wall clock that starts at kGiftNow.
class GiftScreens : public MenuScreensWorld {
protected:
    // In seconds, like FreeCoinsReadyTime. The clock runs on from here, so waits read a little
    // under the round figure: 600 seconds ahead shows as "9 min" once the menu is open.
    static constexpr double kGiftNow = 1'800'000'000;

    GiftScreens() {
        // Set first, so that the shop and the screens count from kGiftNow and not from the
        // machine's time.
        Platform::WallClock::StartAt(kGiftNow);
        GameObject::Create("Shop")->AddComponent<Product::GameShop>();
        audio = &Product::Audio::GameAudio::CreateAudioManager();
        // Ready from the start; a test that wants a wait moves this ahead before it opens a menu.
        state->FreeCoinsReadyTime = kGiftNow;
        // Not zero, so a payment has to be added to what is there: 40 + 100 = 140.
        state->Coins = 40;
    }
    // The clock is shared by the whole process and would stay shifted for later tests.
    ~GiftScreens() override { Platform::WallClock::UseSystemClock(); }

    static double Now() { return Platform::WallClock::Now(); }
    // For use once the gift menu has been opened, since neither the screen nor the component is
    // checked for null.
    Product::UI::GiftMenu& Gift() const {
        return *Screen(Menu::GiftMenu)->GetComponent<Product::UI::GiftMenu>();
    }
    // The "coins" of every "Gift" event so far.
    static std::vector<std::string> GiftEvents() {
        // Reading does not empty the queue, so a later call returns the earlier events again; an
        // unchanged size therefore means that nothing new was reported.
        std::vector<std::string> coins;
        for (const auto& record : Zelkor::Reporting::BI::eventsQueue) {
            if (record->Get("event").ToString() == "Gift")
                coins.push_back(record->Get("coins").ToString());
        }
        return coins;
    }
    float AmbienceVolume() const {
        // `at` throws when there is no source at this index, so a missing track fails the test.
        return audio->musicSources.at(Product::GameEngine::AMBIENCE_MUSIC_INDEX)->volume();
    }

    Zelkor::Audio::AudioManager* audio = nullptr;
};

}  // namespace MenuScreenTests

using MenuScreenTests::GiftScreens;

TEST_F(GiftScreens, TheFirstGiftPaysOnceAndTheNextOneWaitsItsTime) {
    Open(Menu::MainMenu);
    ASSERT_TRUE(Shown(Menu::MainMenu, "GiftButton"));
    EXPECT_FALSE(Shown(Menu::MainMenu, "GiftWait"));
    Tap(Menu::MainMenu, "GiftButton");
    Settle();
    ASSERT_EQ(manager->currentMenu, Menu::GiftMenu);
    EXPECT_TRUE(Shown(Menu::GiftMenu, "GetGiftButton"));
    EXPECT_FALSE(Shown(Menu::GiftMenu, "GotGift"));
    // The gift ambience comes in over the menus' music.
    EXPECT_FLOAT_EQ(AmbienceVolume(), 1);

    // Read just before the tap, as the base of the window that the new ready time must fall in.
    const double pressed = Now();
    Tap(Menu::GiftMenu, "GetGiftButton");
    // Checked without Settle(): the press itself pays, not the animation after it.
    EXPECT_EQ(state->Coins, 140u);
    EXPECT_EQ(state->FreeCoinsCollectedTimes, 1u);
    // The second wait of the list, 15 minutes, from the moment of the press.
    EXPECT_GE(state->FreeCoinsReadyTime, std::floor(pressed) + 15 * 60);
    // For a press 10.4 seconds after kGiftNow the window runs from 910 to 911.4 seconds after it.
    // The floor allows for a time counted in whole seconds, the extra second for the time the tap
    // takes.
    EXPECT_LE(state->FreeCoinsReadyTime, pressed + 15 * 60 + 1);
    // A gift adds to the purse but does not count as coins earned.
    EXPECT_EQ(state->TotalCoinsEarned, 0u);
    EXPECT_EQ(GiftEvents(), (std::vector<std::string>{"100"}));
    // The state file is there right after the press, before the menu is left.
    EXPECT_TRUE(std::filesystem::exists(Zelkor::GameStateManager::path()));
    EXPECT_TRUE(Shown(Menu::GiftMenu, "GotGift"));
    EXPECT_FALSE(Shown(Menu::GiftMenu, "GetGift"));
    EXPECT_EQ(TextOf(Menu::GiftMenu, "Amount"), "100");
    EXPECT_TRUE(Gift().animatorComponent->GetBool(Product::UI::GiftMenu::OPENED_FLAG));
    Frames(2);
    const std::string next = TextOf(Menu::GiftMenu, "NextGiftTimer");
    // Minutes are rounded down: a full 900 seconds reads "15 min", 899 already "14 min".
    EXPECT_TRUE(next == "15 min" || next == "14 min") << next;

    // A second press, at once or on the same button by any path, pays nothing.
    Gift().CollectGift();
    EXPECT_EQ(state->Coins, 140u);
    EXPECT_EQ(state->FreeCoinsCollectedTimes, 1u);
    EXPECT_EQ(GiftEvents().size(), 1u);

    // Back on the main menu the way to the gift shows the wait.
    Tap(Menu::GiftMenu, "BackButton");
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::MainMenu);
    EXPECT_FALSE(Shown(Menu::MainMenu, "GiftButton"));
    EXPECT_TRUE(Shown(Menu::MainMenu, "GiftWait"));
    EXPECT_EQ(TextOf(Menu::MainMenu, "GiftTimer"), "14 min") << "15 minutes less the seconds since";
    // Leaving the gift menu silences the ambience again.
    EXPECT_FLOAT_EQ(AmbienceVolume(), 0);

    // Shown again, the screen offers a closed gift.
    manager->ToggleMenu(Menu::GiftMenu);
    Settle();
    EXPECT_TRUE(Shown(Menu::GiftMenu, "GetGift"));
    EXPECT_FALSE(Shown(Menu::GiftMenu, "GotGift"));
    // The flag must be cleared along with the panels, or the animator would still be told that the
    // gift is open.
    EXPECT_FALSE(Gift().animatorComponent->GetBool(Product::UI::GiftMenu::OPENED_FLAG));
}

TEST_F(GiftScreens, AGiftBeforeItsReadyTimePaysNothingAndTheScreenShowsTheWait) {
    state->FreeCoinsReadyTime = kGiftNow + 600;
    // Neither zero nor one, so a reset of the count would show up as well as an increment.
    state->FreeCoinsCollectedTimes = 2;
    Open(Menu::GiftMenu);
    EXPECT_FALSE(Shown(Menu::GiftMenu, "GetGiftButton"));
    EXPECT_TRUE(Shown(Menu::GiftMenu, "Waiting"));
    EXPECT_EQ(TextOf(Menu::GiftMenu, "WaitTimer"), "9 min");

    Gift().CollectGift();
    EXPECT_EQ(state->Coins, 40u);
    EXPECT_EQ(state->FreeCoinsCollectedTimes, 2u);
    // A refused call must not restart or lengthen the wait.
    EXPECT_DOUBLE_EQ(state->FreeCoinsReadyTime, kGiftNow + 600);
    EXPECT_TRUE(GiftEvents().empty());
    EXPECT_FALSE(Shown(Menu::GiftMenu, "GotGift"));
}

TEST_F(GiftScreens, TheWaitTurnsIntoTheGiftWhenItRunsOutWithoutRedrawingTheScreen) {
    state->FreeCoinsReadyTime = kGiftNow + 3;
    Open(Menu::MainMenu);
    EXPECT_FALSE(Shown(Menu::MainMenu, "GiftButton"));
    ASSERT_TRUE(Shown(Menu::MainMenu, "GiftWait"));
    // Opening the menu uses up part of the three seconds, so the text reads 2; the further 2.5
    // seconds run out the rest.
    EXPECT_EQ(TextOf(Menu::MainMenu, "GiftTimer"), "2 s");
    Seconds(2.5);
    // No menu was toggled in between, so the screen has to notice the ready time by itself as
    // frames pass.
    EXPECT_TRUE(Shown(Menu::MainMenu, "GiftButton"));
    EXPECT_FALSE(Shown(Menu::MainMenu, "GiftWait"));
    Tap(Menu::MainMenu, "GiftButton");
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::GiftMenu);
    EXPECT_TRUE(Shown(Menu::GiftMenu, "GetGiftButton"));
}

TEST_F(GiftScreens, DoubleCoinsDoubleTheGiftWithTheDoubledEffectOverIt) {
    // Built before `instance` is read and before the gift is paid, so the effect has a canvas to
    // play on.
    Content::EffectsCanvasBuilder::Build();
    Product::UI::CanvasEffects& effects = *Product::UI::CanvasEffects::instance;
    state->DoubleCoins = true;
    Open(Menu::GiftMenu);
    Tap(Menu::GiftMenu, "GetGiftButton");
    // 40 + 2 × 100; the shown amount and the reported event carry the doubled sum too.
    EXPECT_EQ(state->Coins, 240u);
    EXPECT_EQ(TextOf(Menu::GiftMenu, "Amount"), "200");
    EXPECT_EQ(GiftEvents(), (std::vector<std::string>{"200"}));
    ASSERT_TRUE(effects.doublePointsEfect->activeSelf());
    EXPECT_FALSE(effects.purchaseEffect->activeSelf());
    // At the amount's upper right corner, once that has popped in.
    Seconds(0.5);
    // Still playing after the half second, so the position below is that of a live effect.
    ASSERT_TRUE(effects.doublePointsEfect->activeSelf());
    const Platform::Rect amount =
        Platform::RectTransform::Of(Get(Menu::GiftMenu, "Amount")).GetWorldRect();
    const Vector2 at = CenterOf(*effects.doublePointsEfect);
    // World y grows upwards, so the upper right corner is the origin plus width and height.
    EXPECT_NEAR(at.x, amount.x + amount.width, 2);
    EXPECT_NEAR(at.y, amount.y + amount.height, 2);
}

TEST_F(GiftScreens, EffectsPlayInFrontWhereAskedWithoutTakingTouchesAndHideThemselves) {
    GameObject& canvasObjectOfEffects = Content::EffectsCanvasBuilder::Build();
    Product::UI::CanvasEffects& effects = *Product::UI::CanvasEffects::instance;
    EXPECT_GT(canvasObjectOfEffects.GetComponent<Platform::Canvas>()->sortingOrder(),
              canvas->sortingOrder());
    // The method is kept as a member pointer, so both effects go through the same checks, each
    // with its own length.
    struct Case {
        GameObject* effect;
        void (Product::UI::CanvasEffects::*play)(Vector2);
        float seconds;
    };
    for (const Case& c :
         {Case{effects.purchaseEffect, &Product::UI::CanvasEffects::PlayPurchaseEffect,
               Content::EffectsCanvasBuilder::kPurchaseSeconds},
          Case{effects.doublePointsEfect, &Product::UI::CanvasEffects::PlayDoubleCoinsEffect,
               Content::EffectsCanvasBuilder::kDoubleCoinsSeconds}}) {
        SCOPED_TRACE(c.effect->name());
        ASSERT_FALSE(c.effect->activeSelf());
        GameObject::Create("Later");  // a root after the effects canvas
        (effects.*c.play)({300, 200});
        EXPECT_TRUE(c.effect->activeSelf());
        const Platform::Vector3 at = c.effect->transform().position();
        EXPECT_NEAR(at.x, 300, 0.5f);
        EXPECT_NEAR(at.y, 200, 0.5f);
        // Playing moves the effect to the end of its canvas's children, where it is drawn over its
        // siblings.
        EXPECT_EQ(c.effect->GetSiblingIndex(), canvasObjectOfEffects.childCount() - 1);
        std::vector<Platform::Graphic*> graphics;
        c.effect->GetComponentsInChildren(graphics, true);
        // Guards the loop below, which would pass on an empty list. With raycastTarget off on each
        // graphic, touches go through to the menu underneath.
        EXPECT_FALSE(graphics.empty());
        for (const Platform::Graphic* graphic : graphics)
            EXPECT_FALSE(graphic->raycastTarget()) << graphic->gameObject().name();
        // Half the length in, it must still play; 0.1 seconds past the end it must have hidden
        // itself, with no call from here.
        Seconds(c.seconds * 0.5);
        EXPECT_TRUE(c.effect->activeSelf());
        Seconds(c.seconds * 0.5 + 0.1);
        EXPECT_FALSE(c.effect->activeSelf());
    }
}
