// The economy's conditional groups and badge setters: when each is drawn, for every
// combination of the state it reads and its scene flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RunScreenWorld.h"
#include "economy/GameShop.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "economy/ui/FreeCoinsTimerText.h"
#include "economy/ui/HasOffersUI.h"
#include "economy/ui/NewGunSetter.h"
#include "economy/ui/NewGunUI.h"
#include "economy/ui/NewItemUI.h"
#include "economy/ui/NewSuitSetter.h"
#include "economy/ui/NewSuitUI.h"
#include "economy/ui/XGamesUI.h"
#include "platform/canvas/Text.h"
#include "platform/time/WallClock.h"
#include "ui/ZelkorMenu.h"

namespace RunScreenTests {

// The groups over a player state, with the wall clock at kNow, a spin price of 500 and no
// new items.
class EconomyGroups : public RunScreenWorld {
protected:
    // A fixed time, so ready times can be written as offsets from it and do not depend on when the
    // test runs.
    static constexpr double kNow = 1'800'000'000;

    EconomyGroups() {
        Platform::WallClock::StartAt(kNow);
        // Read before the next line overwrites it, so the destructor can put back the price that
        // was there.
        spinPrice_ = Product::GameShop::SPIN_PRICE;
        Product::GameShop::SPIN_PRICE = 500;
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
        // Ten minutes ahead, so the gift is not ready unless a test moves the time.
        state->FreeCoinsReadyTime = kNow + 600;
    }
    // The price, the flags and the clock are static and would otherwise leak into later tests; the
    // player state is cleared by the base class.
    ~EconomyGroups() override {
        Product::GameShop::SPIN_PRICE = spinPrice_;
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
        Platform::WallClock::UseSystemClock();
    }

    // Goes through the menu's own drawing step instead of asking ShouldDraw, because a setter acts
    // only when it is drawn. The result tells whether the group was drawn.
    static bool Drawn(Platform::Component& group) {
        return Zelkor::UI::ZelkorMenu::DrawIfNeeded(group.gameObject());
    }

private:
    std::uint32_t spinPrice_ = 0;
};

}  // namespace RunScreenTests

using RunScreenTests::EconomyGroups;
using namespace Product::UI;
using Product::GameShop;

TEST_F(EconomyGroups, TheNewItemBadgesFollowTheShopsFlags) {
    struct Case {
        bool gun, suit;
    };
    for (const Case c :
         std::vector<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::to_string(c.gun) + " " + std::to_string(c.suit));
        GameShop::haveNewGun = c.gun;
        GameShop::haveNewSuit = c.suit;
        for (bool flag : {true, false}) {
            // With the flag set the badge shows while there is a new gun, with it clear while
            // there is none. So for either state exactly one of the two widgets is drawn.
            EXPECT_EQ(Widget<NewGunUI>([&](auto& b) { b.showIfHaveNewGun = flag; }).ShouldDraw(),
                      c.gun == flag);
            EXPECT_EQ(Widget<NewSuitUI>([&](auto& b) { b.showIfHaveNewSuit = flag; }).ShouldDraw(),
                      c.suit == flag);
        }
        // This badge has no flag of its own and shows when either kind of item is new.
        EXPECT_EQ(Widget<NewItemUI>().ShouldDraw(), c.gun || c.suit);
        // A badge switched off in its scene stays hidden whatever the flags.
        auto& off = Widget<NewItemUI>();
        off.isEnabled = false;
        EXPECT_FALSE(off.ShouldDraw());
    }
}

TEST_F(EconomyGroups, ASetterGivesItsBadgeItsValueEachTimeItIsDrawnAndOnlyThen) {
    for (bool setToTrue : {true, false}) {
        SCOPED_TRACE(setToTrue);
        // Both flags start at the opposite of what the setters write, so a setter that did
        // nothing, or ran too early, would be noticed.
        GameShop::haveNewGun = GameShop::haveNewSuit = !setToTrue;
        auto& gun = Widget<NewGunSetter>([&](auto& s) { s.setToTrue = setToTrue; });
        auto& suit = Widget<NewSuitSetter>([&](auto& s) { s.setToTrue = setToTrue; });
        // Created, not yet drawn: nothing changes.
        EXPECT_EQ(GameShop::haveNewGun, !setToTrue);
        EXPECT_EQ(GameShop::haveNewSuit, !setToTrue);
        EXPECT_TRUE(Drawn(gun));
        EXPECT_EQ(GameShop::haveNewGun, setToTrue);
        EXPECT_EQ(GameShop::haveNewSuit, !setToTrue) << "each setter has its own badge";
        EXPECT_TRUE(Drawn(suit));
        EXPECT_EQ(GameShop::haveNewSuit, setToTrue);
        // Set otherwise in between (a win, a run), the next drawing sets it again; a setter
        // switched off in its scene is not drawn and sets nothing.
        GameShop::haveNewGun = !setToTrue;
        // The same object is drawn a second time while already active, which shows that the value
        // is written on each drawing and not just on the first.
        EXPECT_TRUE(Drawn(gun));
        EXPECT_EQ(GameShop::haveNewGun, setToTrue);
        GameShop::haveNewGun = !setToTrue;
        // The flag was put back to the opposite value just before, so it would change if the
        // disabled setter still ran.
        gun.isEnabled = false;
        EXPECT_FALSE(Drawn(gun));
        EXPECT_EQ(GameShop::haveNewGun, !setToTrue);
    }
}

// Two independent conditions, joined by or: a ready time at or before now, or coins of at least
// the spin price. The cases sit on both edges: 0 seconds is ready, 499 coins are too few and 500
// are enough.
TEST_F(EconomyGroups, TheOffersGroupShowsWhileTheGiftIsReadyOrTheWalletPaysASpin) {
    struct Case {
        const char* what;
        // Negative values put the ready time in the past, where the gift still counts as ready.
        double readyIn;  // seconds from now
        std::uint32_t coins;
        bool offers;
    };
    const std::vector<Case> cases = {
        {"nothing", 600, 499, false},
        {"the gift ready now", 0, 0, true},
        {"the gift ready earlier", -60, 0, true},
        {"exactly the spin price", 600, 500, true},
        {"more than the spin price", 600, 800, true},
        {"both", -1, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->FreeCoinsReadyTime = kNow + c.readyIn;
        state->Coins = c.coins;
        EXPECT_EQ(HasOffersUI::HasOffers(), c.offers);
        // The group is checked in both of its roles, as the one shown with offers and as the one
        // shown without them.
        for (bool flag : {true, false}) {
            EXPECT_EQ(Widget<HasOffersUI>([&](auto& g) { g.showIfHasOffers = flag; }).ShouldDraw(),
                      c.offers == flag);
        }
    }
    // Without a player state nothing waits.
    Zelkor::GameState::instance = nullptr;
    // Only the global pointer was cleared; the fixture's state still holds the coins of the last
    // case, so the answer must not come from there.
    EXPECT_FALSE(HasOffersUI::HasOffers());
    // No state counts as no offers, so the group for that case is drawn and does not vanish as
    // well.
    EXPECT_TRUE(Widget<HasOffersUI>([](auto& g) { g.showIfHasOffers = false; }).ShouldDraw());
}

// The test draws the two groups once by hand and then only runs frames. Any later change must come
// from the timer, which shares their parent panel.
TEST_F(EconomyGroups, TheOffersGroupIsDrawnAgainWhenTheGiftTimerBesideItRunsOut) {
    state->FreeCoinsReadyTime = kNow + 2;
    // Below the spin price of 500, so the gift alone decides whether there are offers.
    state->Coins = 100;
    Platform::GameObject* panel = Platform::GameObject::Create("Panel");
    Platform::GameObject* timerObject = Platform::GameObject::Create("GiftTimer", panel);
    timerObject->AddComponent<Platform::Text>();
    timerObject->AddComponent<FreeCoinsTimerText>();
    Platform::GameObject* shown = Platform::GameObject::Create("Offers", panel);
    shown->AddComponent<HasOffersUI>().showIfHasOffers = true;
    Platform::GameObject* waiting = Platform::GameObject::Create("NoOffers", panel);
    waiting->AddComponent<HasOffersUI>().showIfHasOffers = false;
    Zelkor::UI::ZelkorMenu::DrawIfNeeded(*shown);
    Zelkor::UI::ZelkorMenu::DrawIfNeeded(*waiting);
    ASSERT_FALSE(shown->activeSelf());
    ASSERT_TRUE(waiting->activeSelf());
    // 60 frames of 1/60 second bring the clock to one second, half of the two the gift needs.
    Frames(60);
    EXPECT_FALSE(shown->activeSelf()) << "a second before the gift";
    // 135 frames in all, or 2.25 seconds: a quarter of a second past the ready time, so the check
    // does not hang on the exact frame of the change.
    Frames(75);
    EXPECT_TRUE(shown->activeSelf());
    // Both groups must switch; if just one were redrawn, the panel would show both or neither.
    EXPECT_FALSE(waiting->activeSelf());
}

TEST_F(EconomyGroups, TheDoubleGemsGroupFollowsTheUpgrade) {
    for (bool owned : {false, true}) {
        state->DoubleCoins = owned;
        for (bool flag : {true, false}) {
            SCOPED_TRACE(std::to_string(owned) + " " + std::to_string(flag));
            // Drawn when ownership equals the flag, so one group can stand for having the upgrade
            // and another for lacking it.
            EXPECT_EQ(
                Widget<DoubleCoinsUI>([&](auto& g) { g.showIfHasDoubleCoins = flag; }).ShouldDraw(),
                owned == flag);
        }
    }
    Zelkor::GameState::instance = nullptr;
    // With no state to ask, a group left at its default flag stays hidden.
    EXPECT_FALSE(Widget<DoubleCoinsUI>().ShouldDraw());
}

// Counts that are multiples of x belong to one role of the group and the remaining counts to the
// other. Zero games is a multiple of every x in the table.
TEST_F(EconomyGroups, TheGamesGroupShowsOnEveryXthCountOrOnEveryOther) {
    struct Case {
        std::uint32_t x;
        std::vector<std::uint32_t> multiples, others;
    };
    // With x 1 every count is a multiple, so the second list is empty. With x 0 only a count of 0
    // is one, and the others must be answered without a division by zero. The four thousand
    // million count lies beyond a signed 32-bit integer.
    const std::vector<Case> cases = {
        {5, {0, 5, 10, 15, 500}, {1, 4, 6, 9, 11, 501}},
        {1, {0, 1, 2, 7}, {}},
        {0, {0}, {1, 5, 4'000'000'000u}},
    };
    for (const Case& c : cases) {
        for (bool multiple : {true, false}) {
            // Picks the list that matches the expected answer, so the loop body can compare
            // against `multiple` directly.
            for (std::uint32_t games : multiple ? c.multiples : c.others) {
                SCOPED_TRACE("x " + std::to_string(c.x) + ", games " + std::to_string(games));
                state->Games = games;
                EXPECT_EQ(XGamesUI::IsMultiple(games, c.x), multiple);
                for (bool every : {true, false}) {
                    EXPECT_EQ(Widget<XGamesUI>([&](auto& g) {
                                  g.x = c.x;
                                  g.showEveryXGames = every;
                              }).ShouldDraw(),
                              multiple == every);
                }
            }
        }
    }
    // The defaults (x 0, flag clear): shown once any game was played.
    state->Games = 0;
    EXPECT_FALSE(Widget<XGamesUI>().ShouldDraw());
    state->Games = 3;
    // Three is not a multiple of 0, and the clear flag asks for exactly the counts that are not
    // multiples.
    EXPECT_TRUE(Widget<XGamesUI>().ShouldDraw());
}
