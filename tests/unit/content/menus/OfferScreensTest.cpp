// The store's offers as a player meets them on the main menu: the starter pack with its
// countdown and its popup of the pack's things, and the double-gems offer beside the
// wallet; each goes away once bought, the starter pack also when its time runs out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "content/StoreSheetBuilder.h"
#include "content/menus/StoreOfferWidgets.h"
#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/Text.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/time/WallClock.h"
#include "utils/ComponentUtils.h"

namespace MenuScreenTests {

// The menu screens with the shipped catalogue, the store's sheet over them and the wall
// clock at kNow; the starter-pack offer is open for an hour.
class OfferScreens : public MenuScreensWorld {
protected:
    using GameIAP = Product::InAppPurchase::GameIAP;
    static constexpr double kNow = 1'800'000'000;

    OfferScreens() {
        Platform::WallClock::StartAt(kNow);
        GameObject::Create("Shop")->AddComponent<Product::GameShop>();
        Content::StoreSheetBuilder::Build();
        Zelkor::InAppPurchase::IAP::waitingForResponse = false;
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        state->StarterPackTimeout = kNow + 3600;
        state->FreeCoinsReadyTime = 4e9;
        state->Coins = 40;
    }
    ~OfferScreens() override {
        Zelkor::InAppPurchase::IAP::waitingForResponse = false;
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        Platform::WallClock::UseSystemClock();
    }

    bool PopupShown(Menu popup) const { return manager->IsPopupShown(popup); }
    // A press by name, as a script's "press" line does; false when nothing of that name
    // can be pressed.
    bool Press(const std::string& name) {
        const std::vector<Vector2> spots = Platform::NamedControls::Pressable(runtime, name);
        if (spots.empty()) return false;
        TapAt(spots.front());
        return true;
    }
};

}  // namespace MenuScreenTests

using MenuScreenTests::OfferScreens;

TEST_F(OfferScreens, TheStarterPackShowsItsThingsAndCountdownAndEndsWhenItsTimeRunsOut) {
    store->STARTER_PACK_GUNS_COMZELKORGAME = {"tripleshot", "nosuchgun", "rapidfire"};
    store->STARTER_PACK_SUITS_COMZELKORGAME = {"suitninja"};
    store->STARTER_PACK_COINS = 1500;
    // One catalogue icon drawn, the others not (yet): those get the stand-in.
    Platform::Shape shape;
    shape.Add(Platform::Shape::Box({8, 8}, {16, 16}, Platform::Color::White()));
    Platform::SpriteAtlas::Register(
        Content::Menus::StoreOfferWidgets::ICONS_ATLAS,
        {Platform::Sprite::FromShape(std::move(shape), "icons/weapons/triple")});
    state->StarterPackTimeout = kNow + 5;

    Open(Menu::MainMenu);
    ASSERT_TRUE(Shown(Menu::MainMenu, "StarterPackButton"));
    EXPECT_EQ(TextOf(Menu::MainMenu, "TimeText"), "4 s") << "a second went by as it moved in";
    Tap(Menu::MainMenu, "StarterPackButton");
    Settle();
    ASSERT_TRUE(PopupShown(Menu::StarterPackPopup));
    EXPECT_TRUE(Shown(Menu::StarterPackPopup, "StarterPackBuyButton"));
    EXPECT_FALSE(Shown(Menu::StarterPackPopup, "StoreClosed"));

    // The weapons in the pack's order (one the catalogue lacks left out), the suit, the gems.
    const std::vector<std::pair<std::string, std::string>> items = {
        {"Triple Shot", "icons/weapons/triple"},
        {"Rapid Fire", "MissingIcon"},
        {"Ninja", "MissingIcon"},
        {"1,500 gems", "gemsChest"}};
    GameObject& row = Get(Menu::StarterPackPopup, "Items");
    ASSERT_EQ(row.childCount(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].first);
        GameObject& item = *row.GetChild(i);
        EXPECT_EQ(item.name(), "Item" + std::to_string(i + 1));
        GameObject* text = Zelkor::Utils::ComponentUtils::FindChild(*item.GetChild(0), "ItemText");
        GameObject* image =
            Zelkor::Utils::ComponentUtils::FindChild(*item.GetChild(0), "ItemImage");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(text->GetComponent<Platform::Text>()->text(), items[i].first);
        EXPECT_EQ(image->GetComponent<Platform::Image>()->sprite()->name(), items[i].second);
    }
    EXPECT_EQ(TextOf(Menu::StarterPackPopup, "TimeText"), "3 s") << "two seconds went by";

    // The time runs out with the popup open: the popup closes and the way in goes away.
    Seconds(3.5);
    EXPECT_FALSE(PopupShown(Menu::StarterPackPopup));
    EXPECT_FALSE(Shown(Menu::StarterPackPopup, "Panel"));
    EXPECT_FALSE(Shown(Menu::MainMenu, "StarterPackButton"));
    // Back on the main menu later, it stays away.
    manager->ToggleMenu(Menu::CreditsMenu);
    Settle();
    manager->ToggleMenu(Menu::MainMenu);
    Settle();
    EXPECT_FALSE(Shown(Menu::MainMenu, "StarterPackButton"));
}

TEST_F(OfferScreens, TheStarterPackBoughtThroughTheStoreClosesItsPopupAndTakesItsWayInAway) {
    store->STARTER_PACK_GUNS_COMZELKORGAME = {"tripleshot"};
    store->STARTER_PACK_SUITS_COMZELKORGAME = {"suitninja"};
    store->STARTER_PACK_COINS = 500;
    Open(Menu::MainMenu);
    Tap(Menu::MainMenu, "StarterPackButton");
    Settle();
    ASSERT_TRUE(PopupShown(Menu::StarterPackPopup));
    EXPECT_EQ(TextOf(Menu::StarterPackPopup, "Price"), "$4.99");
    ASSERT_TRUE(Press("StarterPackBuyButton"));
    Frames(1);
    // The store's sheet asks; nothing is given before "Buy".
    EXPECT_TRUE(PopupShown(Menu::StarterPackPopup));
    EXPECT_EQ(state->Coins, 40u);
    ASSERT_TRUE(Press("StoreBuyButton"));
    Settle();
    EXPECT_EQ(state->Coins, 540u);
    EXPECT_EQ(state->StarterPackTimeout, -1);
    EXPECT_TRUE(Zelkor::GameState::OwnedWeapons.contains("com.zelkor.mirkzal.tripleshot"));
    EXPECT_EQ(state->CurrentSuit, "com.zelkor.mirkzal.suitninja");
    EXPECT_FALSE(PopupShown(Menu::StarterPackPopup));
    EXPECT_FALSE(Shown(Menu::MainMenu, "StarterPackButton"));
}

TEST_F(OfferScreens, DoubleGemsBoughtFromTheirPopupLeaveTheWalletTaggedAndTheOfferGone) {
    Open(Menu::MainMenu);
    ASSERT_TRUE(Shown(Menu::MainMenu, "DoubleGemsButton"));
    EXPECT_FALSE(Shown(Menu::MainMenu, "DoubleGems"));
    Tap(Menu::MainMenu, "DoubleGemsButton");
    Settle();
    ASSERT_TRUE(PopupShown(Menu::DoubleGemsPopup));
    EXPECT_TRUE(Shown(Menu::DoubleGemsPopup, "Offer"));
    EXPECT_FALSE(Shown(Menu::DoubleGemsPopup, "Owned"));
    EXPECT_EQ(TextOf(Menu::DoubleGemsPopup, "Price"), "$2.99");
    ASSERT_TRUE(Press("DoubleGemsBuyButton"));
    Frames(1);
    ASSERT_TRUE(Press("StoreBuyButton"));
    Settle();
    EXPECT_TRUE(state->DoubleCoins);
    // The game engine (not made here) announces the upgrade once it is granted.
    GameIAP::OnDoubleGemsPurchased.Raise();
    Settle();
    EXPECT_FALSE(PopupShown(Menu::DoubleGemsPopup));
    EXPECT_FALSE(Shown(Menu::MainMenu, "DoubleGemsButton"));
    EXPECT_TRUE(Shown(Menu::MainMenu, "DoubleGems")) << "the x2 tag, without reopening the menu";
    // Opened again once owned, the popup says so in place of the offer.
    manager->ShowPopup(Menu::DoubleGemsPopup, std::nullopt, false);
    Settle();
    EXPECT_FALSE(Shown(Menu::DoubleGemsPopup, "Offer"));
    EXPECT_TRUE(Shown(Menu::DoubleGemsPopup, "Owned"));
}

TEST_F(OfferScreens, WithoutAStoreTheOffersSayTheStoreIsClosedInPlaceOfTheirBuyButtons) {
    store->SetBilling(nullptr);
    for (Menu popup : {Menu::StarterPackPopup, Menu::DoubleGemsPopup}) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(popup));
        Open(Menu::MainMenu);
        manager->ShowPopup(popup, std::nullopt, false);
        Settle();
        const std::string buy =
            popup == Menu::StarterPackPopup ? "StarterPackBuyButton" : "DoubleGemsBuyButton";
        EXPECT_FALSE(Shown(popup, buy));
        EXPECT_TRUE(Shown(popup, "StoreClosed"));
        manager->HideAllPopups();
        Settle();
    }
}
