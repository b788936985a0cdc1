// The lottery as a player meets it in the main scene: the lottery menu over the pedestal
// in the world, the spin that pays the spin price for a weapon, and the reveal that holds
// the menus' input.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ContentSceneSupport.h"
#include "content/LotteryBuilder.h"
#include "economy/GameShop.h"
#include "economy/Lottery.h"
#include "economy/ui/StartLotteryButton.h"
#include "platform/canvas/Button.h"
#include "platform/render/Animator.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/TextMesh.h"
#include "ui/ZelkorMenu.h"
#include "utils/ComponentUtils.h"

namespace ContentScenes {

using Product::GameShop;
using Zelkor::GameState;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

// The main scene on the lottery menu, the player holding `coins`.
class LotteryScene : public MainSceneWorld {
protected:
    void OpenLottery(std::uint32_t coins) {
        state->Coins = coins;
        Zelkor::Reporting::BI::eventsQueue.clear();
        UIManager::instance->ToggleMenu(Menu::LotteryMenu);
        Seconds(1.2);
        ASSERT_EQ(UIManager::instance->currentMenu, Menu::LotteryMenu);
        ASSERT_NE(Lottery(), nullptr);
        ASSERT_TRUE(game->lottery->activeInHierarchy());
    }
    Product::Lottery* Lottery() const { return game->lottery->GetComponent<Product::Lottery>(); }
    Platform::GameObject* MenuObject(std::string_view name) const {
        Zelkor::UI::ZelkorMenu* menu = UIManager::instance->GetMenu(Menu::LotteryMenu, false);
        auto* found = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Transform>(
            menu->gameObject(), name, true);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    bool Shown(std::string_view name) const { return MenuObject(name)->activeInHierarchy(); }
    void PressSpin() { MenuObject("StartLotteryButton")->GetComponent<Platform::Button>()->Click(); }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& record : Zelkor::Reporting::BI::eventsQueue)
            names.push_back(record->Get("event").ToString());
        return names;
    }
    static std::set<std::string> UnownedWinnables() {
        std::set<std::string> unowned;
        for (const std::string& id : GameShop::winnableWeapons) {
            if (!GameState::OwnedWeapons.contains(id)) unowned.insert(id);
        }
        return unowned;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(LotteryScene, ASpinPaysThePriceAndRevealsAnUnownedWinnableWeaponWhichIsEquipped) {
    OpenLottery(GameShop::SPIN_PRICE + 40);
    // The camera turns to the lottery, behind the run's start.
    Seconds(1.5);
    EXPECT_NEAR(game->mainCamera->transform().position().x,
                Content::LotteryBuilder::kX - Content::LotteryBuilder::kViewShift, 0.2f);
    EXPECT_TRUE(Shown("AbortButton"));
    EXPECT_FALSE(Shown("AfterLotteryButton"));
    const std::set<std::string> before = UnownedWinnables();
    ASSERT_FALSE(before.empty());

    PressSpin();
    EXPECT_EQ(state->Coins, 40u);
    EXPECT_EQ(state->TotalCoinsSpent, GameShop::SPIN_PRICE);
    ASSERT_TRUE(state->CurrentWeapon.has_value());
    EXPECT_TRUE(before.contains(*state->CurrentWeapon)) << *state->CurrentWeapon;
    EXPECT_TRUE(GameState::OwnedWeapons.contains(*state->CurrentWeapon));
    EXPECT_EQ(UnownedWinnables().size(), before.size() - 1);
    const std::vector<std::string> events = EventNames();
    EXPECT_TRUE(Has(events, "Lottery"));
    EXPECT_TRUE(Has(events, "boughtItem"));
    // The prize is shown and rises while the menus take no input.
    const GameShop::WeaponConfig* won = GameShop::FindWeapon(*state->CurrentWeapon);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(Lottery()->gunName->text(), won->displayName);
    EXPECT_EQ(Lottery()->gunImage->skeleton()->FindSlot(Product::Lottery::PRIZE_SLOT)
                  ->attachmentName(),
              "gun_" + won->weaponConfigName);
    EXPECT_FALSE(UIManager::instance->IsInputEnabled());
    EXPECT_FALSE(Shown("AbortButton"));
    EXPECT_FALSE(Shown("StartLotteryButton"));
    Frames(1);
    EXPECT_TRUE(Lottery()->animatorComponent->IsInState("Rise"));

    // The reveal ends by itself: input back, the way on, the new-weapon badge.
    Seconds(2.5);
    EXPECT_TRUE(UIManager::instance->IsInputEnabled());
    EXPECT_TRUE(Shown("AfterLotteryButton"));
    EXPECT_TRUE(GameShop::haveNewGun);
    EXPECT_TRUE(Lottery()->animatorComponent->IsInState("Revealed"));
}

// Spins that cannot be bought, by the state of the player: nothing at all changes.
TEST_F(LotteryScene, ASpinWithEveryWinnableOwnedOrTooFewGemsChangesNothing) {
    struct Case {
        const char* name;
        bool ownAll;
        std::uint32_t coins;
        Menu after;
        const char* event;
    };
    const Case cases[] = {
        {"every winnable owned: the refund leaves no trace", true, GameShop::SPIN_PRICE + 7,
         Menu::MainMenu, nullptr},
        {"too few gems: \"Not enough gems!\"", false, GameShop::SPIN_PRICE - 1,
         Menu::LotteryMenu, "lowFunds"},
    };
    const std::set<std::string> initiallyOwned = GameState::OwnedWeapons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::OwnedWeapons = initiallyOwned;
        if (c.ownAll) {
            for (const std::string& id : GameShop::winnableWeapons) GameState::OwnedWeapons.insert(id);
        }
        OpenLottery(c.coins);
        const std::set<std::string> owned = GameState::OwnedWeapons;
        const std::optional<std::string> weapon = state->CurrentWeapon;
        const auto engagement = state->ShopEngagement;
        state->LastBalance = 3;
        state->TotalCoinsSpent = 0;

        PressSpin();
        Seconds(1.5);
        EXPECT_EQ(state->Coins, c.coins);
        EXPECT_EQ(state->TotalCoinsSpent, 0u);
        EXPECT_EQ(state->LastBalance, 3u);
        EXPECT_EQ(state->ShopEngagement, engagement);
        EXPECT_EQ(GameState::OwnedWeapons, owned);
        EXPECT_EQ(state->CurrentWeapon, weapon);
        EXPECT_TRUE(UIManager::instance->IsInputEnabled());
        const std::vector<std::string> events = EventNames();
        EXPECT_FALSE(Has(events, "firstBuy"));
        EXPECT_FALSE(Has(events, "boughtItem"));
        EXPECT_FALSE(Has(events, "Lottery"));
        if (c.event != nullptr) {
            EXPECT_TRUE(Has(events, c.event));
        }
        EXPECT_EQ(UIManager::instance->currentMenu, c.after);
        UIManager::instance->HidePopup(Menu::InformationPopup, true);
        UIManager::instance->ToggleMenu(Menu::MainMenu);
        Seconds(1.2);
    }
}

// A paid spin that finds nothing to win gives the price back.
TEST_F(LotteryScene, PlayingWithNothingLeftToWinRefundsThePrice) {
    for (const std::string& id : GameShop::winnableWeapons) GameState::OwnedWeapons.insert(id);
    OpenLottery(100);
    EXPECT_FALSE(Lottery()->Play());
    EXPECT_EQ(state->Coins, 100u + GameShop::SPIN_PRICE);
    Seconds(1.2);
    EXPECT_EQ(UIManager::instance->currentMenu, Menu::MainMenu);
    EXPECT_TRUE(UIManager::instance->IsInputEnabled());
}

// The reveal's end is the animation's to signal; when the signal never comes, the input
// still comes back within the bound.
TEST_F(LotteryScene, AMissedRevealEndUnlocksTheInputAfterTheBound) {
    OpenLottery(GameShop::SPIN_PRICE);
    Lottery()->animatorComponent->SetSpeed(0);
    PressSpin();
    ASSERT_FALSE(UIManager::instance->IsInputEnabled());
    Seconds(Product::Lottery::MAX_REVEAL_SECONDS - 1);
    EXPECT_FALSE(UIManager::instance->IsInputEnabled());
    Seconds(1.5);
    EXPECT_TRUE(UIManager::instance->IsInputEnabled());
    EXPECT_TRUE(Shown("AfterLotteryButton"));
}

// A run prepared while the lottery is shown clears it and puts it away; the input is not
// left locked by a reveal cut short.
TEST_F(LotteryScene, ARunStartedDuringTheRevealPutsTheLotteryAwayAndFreesTheInput) {
    OpenLottery(GameShop::SPIN_PRICE);
    PressSpin();
    ASSERT_FALSE(UIManager::instance->IsInputEnabled());
    game->ResetGame();
    EXPECT_TRUE(Lottery()->animatorComponent->GetBool(Product::Lottery::CLEAR_FLAG));
    game->StartNewGame();
    EXPECT_FALSE(game->lottery->activeInHierarchy());
    EXPECT_TRUE(UIManager::instance->IsInputEnabled());
}

}  // namespace ContentScenes
