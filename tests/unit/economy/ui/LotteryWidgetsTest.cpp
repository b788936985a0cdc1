// The main menu's lottery widgets over a player's gems and weapons: the gems still
// missing for a spin, and the groups for each lottery state.
#include <gtest/gtest.h>

#include <string>

#include "RunScreenWorld.h"
#include "economy/GameShop.h"
#include "economy/ui/GemsToLotteryCounter.h"
#include "economy/ui/LotteryUI.h"
#include "state/GameState.h"

namespace RunScreenTests {

// A spin price of 500 and two winnable weapons, "a" and "b".
class LotteryWidgets : public RunScreenWorld {
protected:
    // The price, the winnable list and the owned set are static, so each test starts by replacing
    // whatever an earlier one left there.
    LotteryWidgets() {
        savedPrice_ = Product::GameShop::SPIN_PRICE;
        Product::GameShop::SPIN_PRICE = 500;
        Product::GameShop::winnableWeapons.Clear();
        Product::GameShop::winnableWeapons.Add("a");
        Product::GameShop::winnableWeapons.Add("b");
        Zelkor::GameState::OwnedWeapons.clear();
    }
    // The price is put back, but the two collections are just emptied; a test that needs weapons
    // must add its own.
    ~LotteryWidgets() override {
        Product::GameShop::SPIN_PRICE = savedPrice_;
        Product::GameShop::winnableWeapons.Clear();
        Zelkor::GameState::OwnedWeapons.clear();
    }

    std::uint32_t savedPrice_ = 0;
};

}  // namespace RunScreenTests

using RunScreenTests::LotteryWidgets;

// The target is the price minus the coins, so 300 coins leave 200 to go. It is signed: 800 coins
// give -300, where an unsigned result would wrap to a huge number.
TEST_F(LotteryWidgets, TheCounterTargetsTheGemsStillMissingForASpin) {
    Product::UI::GemsToLotteryCounter counter;
    for (const auto& [coins, missing] : {std::pair{300u, 200}, {800u, -300}, {500u, 0}, {0u, 500}}) {
        state->Coins = coins;
        EXPECT_EQ(counter.GetTarget(), missing) << coins << " gems";
    }
}

// In this table a group is drawn exactly when both flags match the state: 500 coins or more
// against the first flag, and owning both winnable weapons against the second. With 900 coins and
// everything owned, the group for enough gems but weapons left to win stays hidden.
TEST_F(LotteryWidgets, EachGroupIsDrawnOnlyInItsLotteryState) {
    struct Case {
        std::uint32_t coins;
        bool ownAll;
        bool enoughFlag;
        bool allFlag;
        bool drawn;
    };
    const Case cases[] = {
        {500, false, true, false, true},   {499, false, true, false, false},
        {499, false, false, false, true},  {500, false, false, false, false},
        {900, true, true, false, false},   {900, true, true, true, true},
        {10, true, false, true, true},     {10, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + (c.ownAll ? " gems, all owned" : " gems"));
        state->Coins = c.coins;
        // Assigned afresh for each case, so "b" does not carry over. "normal" is not winnable and
        // must not count; "a" alone is one of two.
        Zelkor::GameState::OwnedWeapons = {"normal", "a"};
        if (c.ownAll) Zelkor::GameState::OwnedWeapons.insert("b");
        Product::UI::LotteryUI group;
        // The group is built directly, without a scene object, so its switch is set by hand.
        group.isEnabled = true;
        group.showIfHasEnoughGems = c.enoughFlag;
        group.showIfHasAllWinnableWeapons = c.allFlag;
        EXPECT_EQ(group.ShouldDraw(), c.drawn);
    }
}
