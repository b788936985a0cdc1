// The economy's signs on the home and result screens as a player meets them: the new-item
// burst on the play button, the double-gems tag, the rewards hint and the runs milestone,
// each shown and hidden by the state it follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "content/menus/EconomyBadges.h"
#include "content/menus/MenuTemplates.h"
#include "economy/GameShop.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "social/GooglePlayManager.h"
#include "support/RecordingGamesService.h"
#include "ui/IDrawable.h"
#include "ui/ZelkorMenu.h"
#include "utils/EnumNames.h"

namespace MenuScreenTests {

// The menu screens with a spin price of 500, no gift ready and no news.
class EconomyBadges : public MenuScreensWorld {
protected:
    EconomyBadges() {
        spinPrice_ = Product::GameShop::SPIN_PRICE;
        Product::GameShop::SPIN_PRICE = 500;
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
        state->FreeCoinsReadyTime = 4e9;
        state->Coins = 100;
    }
    ~EconomyBadges() override {
        Product::GameShop::SPIN_PRICE = spinPrice_;
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
    }

    // Shows `menu` again (by way of the credits), as a player coming back to it.
    void Reopen(Menu menu) {
        if (manager->currentMenu == Menu::None) {
            Open(menu);
            return;
        }
        manager->ToggleMenu(Menu::CreditsMenu);
        Settle();
        manager->ToggleMenu(menu);
        Settle();
    }
    static Platform::Rect RectOf(const GameObject& object) {
        Platform::Canvas::ForceUpdateCanvases();
        return Platform::RectTransform::Of(const_cast<GameObject&>(object)).GetWorldRect();
    }
    static bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() &&
               b.yMin() < a.yMax();
    }
    // Every screen's drawables fit the menu's scratch array.
    void ExpectRoomForAllDrawables();
    // A run from the main menu that ends at once, on the game-over screen.
    void RunToGameOver() {
        if (run == nullptr) RunController();
        Reopen(Menu::MainMenu);
        Tap(Menu::MainMenu, "PlayButton");
        Settle();
        run->OnGameOver();
        Settle();
        ASSERT_EQ(manager->currentMenu, Menu::GameOverMenu);
    }

private:
    std::uint32_t spinPrice_ = 0;
};

}  // namespace MenuScreenTests

using MenuScreenTests::EconomyBadges;
using Product::GameShop;

TEST_F(EconomyBadges, TheBurstOnThePlayButtonSaysWhatWasWon) {
    struct Case {
        bool gun, suit;
        const char* text;  // the one shown, or null for no burst
    };
    const std::vector<Case> cases = {
        {false, false, nullptr},
        {true, false, "NewGunText"},
        {false, true, "NewSuitText"},
        {true, true, "NewItemsText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gun) + " " + std::to_string(c.suit));
        GameShop::haveNewGun = c.gun;
        GameShop::haveNewSuit = c.suit;
        Reopen(Menu::MainMenu);
        EXPECT_EQ(Shown(Menu::MainMenu, "NewItemButton"), c.text != nullptr);
        for (const char* text : {"NewGunText", "NewSuitText", "NewItemsText"}) {
            EXPECT_EQ(Shown(Menu::MainMenu, text), c.text != nullptr && std::string(c.text) == text)
                << text;
        }
    }
    EXPECT_EQ(TextOf(Menu::MainMenu, "NewItemsText"), "New\nitems!");

    // It sits on the play button's end, clear of the title and the other buttons.
    const Platform::Rect burst = RectOf(Get(Menu::MainMenu, "NewItemButton"));
    const Platform::Rect play = RectOf(Get(Menu::MainMenu, "PlayButton"));
    EXPECT_TRUE(play.Contains(burst.center() - Platform::Vector2{burst.width / 2, 0}));
    EXPECT_GT(burst.center().x, play.xMax());
    for (const char* other : {"Title", "Tagline", "SettingsButton", "WalletPlate", "Gift"}) {
        EXPECT_FALSE(Overlap(burst, RectOf(Get(Menu::MainMenu, other)))) << other;
    }
}

TEST_F(EconomyBadges, ThePressedBurstStartsARunWhichClearsItAndAnotherWinRaisesItAgain) {
    RunController();
    GameShop::haveNewGun = true;
    Open(Menu::MainMenu);
    Tap(Menu::MainMenu, "NewItemButton");
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::GameGuiMenu);
    EXPECT_TRUE(run->hasStarted());
    EXPECT_FALSE(GameShop::haveNewGun);

    run->OnGameOver();
    Settle();
    Tap(Menu::GameOverMenu, "HomeButton");
    Settle();
    ASSERT_EQ(manager->currentMenu, Menu::MainMenu);
    EXPECT_FALSE(Shown(Menu::MainMenu, "NewItemButton"));
    GameShop::haveNewSuit = true;
    Reopen(Menu::MainMenu);
    EXPECT_TRUE(Shown(Menu::MainMenu, "NewSuitText"));
}

TEST_F(EconomyBadges, TheWalletCarriesTheDoubleGemsTagWhileTheUpgradeIsOwned) {
    Open(Menu::MainMenu);
    EXPECT_FALSE(Shown(Menu::MainMenu, "DoubleGems"));
    state->DoubleCoins = true;
    Reopen(Menu::MainMenu);
    EXPECT_TRUE(Shown(Menu::MainMenu, "DoubleGems"));
    EXPECT_TRUE(Get(Menu::MainMenu, "DoubleGems").IsChildOf(Get(Menu::MainMenu, "WalletPlate")));
}

TEST_F(EconomyBadges, TheGameOverScreenHintsAtRewardsAtHomeAndMarksEveryFifthRun) {
    struct Case {
        const char* what;
        std::uint32_t gamesBefore;
        std::uint32_t coins;
        double readyTime;
        bool offers;
        bool milestone;
    };
    const std::vector<Case> cases = {
        {"the sixth run, nothing waiting", 5, 100, 4e9, false, false},
        {"the tenth run, gems for a spin", 9, 500, 4e9, true, true},
        {"the fifteenth run, the gift ready", 14, 0, 1, true, true},
        {"the eleventh run, one gem short", 10, 499, 4e9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->Games = c.gamesBefore;
        state->Coins = c.coins;
        state->FreeCoinsReadyTime = c.readyTime;
        RunToGameOver();
        EXPECT_EQ(Shown(Menu::GameOverMenu, "OffersWaiting"), c.offers);
        EXPECT_EQ(Shown(Menu::GameOverMenu, "Milestone"), c.milestone);
        if (c.milestone) {
            EXPECT_EQ(TextOf(Menu::GameOverMenu, "GamesValue"),
                      std::to_string(c.gamesBefore + 1) + " runs!");
        }
    }
    // The hint stands over the home button, clear of it and of the run's gems.
    const Platform::Rect hint = RectOf(Get(Menu::GameOverMenu, "OffersWaiting"));
    const Platform::Rect home = RectOf(Get(Menu::GameOverMenu, "HomeButton"));
    EXPECT_NEAR(hint.center().x, home.center().x, 1);
    EXPECT_GE(hint.yMin(), home.yMax());
    EXPECT_FALSE(Overlap(hint, RectOf(Get(Menu::GameOverMenu, "RunGems"))));
    EXPECT_FALSE(Overlap(RectOf(Get(Menu::GameOverMenu, "Milestone")),
                         RectOf(Get(Menu::GameOverMenu, "Panel"))));
}

// A screen refreshes only its first ZelkorMenu::DRAWABLES_CAPACITY drawables: a sign past
// them would keep whatever it showed last.
void EconomyBadges::ExpectRoomForAllDrawables() {
    for (Menu menu : Content::Menus::MenuTemplates::Menus()) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(menu));
        Reopen(Menu::MainMenu);
        if (menu != Menu::MainMenu) {
            if (std::string(Zelkor::Utils::EnumText(menu)).find("Popup") != std::string::npos) {
                manager->ShowPopup(menu, std::nullopt, false);
            } else {
                manager->ToggleMenu(menu);
            }
            Settle();
        }
        GameObject* screen = Screen(menu);
        ASSERT_NE(screen, nullptr);
        int drawables = 0;
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            if (o.GetComponent<Zelkor::UI::IDrawable>() != nullptr) ++drawables;
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
        };
        walk(*screen);
        EXPECT_LE(drawables, Zelkor::UI::ZelkorMenu::DRAWABLES_CAPACITY) << drawables;
        manager->HideAllPopups();
        Frames(1);
    }
}

TEST_F(EconomyBadges, EveryScreenHasRoomForAllItsDrawables) {
    ExpectRoomForAllDrawables();
}

// The games service adds its buttons to the screens built while it is there.
TEST_F(EconomyBadges, EveryScreenHasRoomForAllItsDrawablesWithTheGamesService) {
    GameObject::Create("Services")
        ->AddComponent<Zelkor::Social::GooglePlayManager>(
            std::make_unique<TestSupport::RecordingGamesService>(data / "games.json"));
    ExpectRoomForAllDrawables();
}
