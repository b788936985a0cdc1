#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "economy/ui/BuyGunOffer.h"
#include "economy/ui/IAPPriceStaticText.h"
#include "economy/ui/WeaponButton.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "support/RecordingBilling.h"

using Platform::GameObject;
using Product::GameShop;
using Product::InAppPurchase::GameIAP;

namespace ShopButtonTests {

// A catalogue of three weapons (none with a store price), a player who owns the first,
// and the store layer, with a recording store behind it unless billing is off.
class ShopWidgetsTest : public ::testing::Test {
protected:
    ShopWidgetsTest() {
        GameShop::weaponsConfig.Clear();
        GameShop::winnableWeapons.Clear();
        AddWeapon("w.normal", 0, "Blaster", false);
        AddWeapon("w.laser", 0.99f, "Laser", true);
        AddWeapon("w.rocket", 2.5f, "Rocket", true);
        state = Zelkor::GameState::Create();
        state->CurrentWeapon = "w.normal";
        Zelkor::GameState::OwnedWeapons = {"w.normal"};
        iap = &GameObject::Create("store")->AddComponent<GameIAP>();
        // The recording store never answers: no purchase of an earlier test stays open.
        Zelkor::InAppPurchase::IAP::waitingForResponse = false;
    }
    ~ShopWidgetsTest() override {
        GameShop::weaponsConfig.Clear();
        GameShop::winnableWeapons.Clear();
        Zelkor::GameState::OwnedWeapons.clear();
    }
    void AddWeapon(const char* id, float price, const char* name, bool winnable) {
        GameShop::WeaponConfig weapon;
        weapon.priceInUSD = price;
        weapon.displayName = name;
        weapon.displayDescription = std::string(name) + " shots";
        weapon.canWinInLottery = winnable;
        GameShop::weaponsConfig.Add(id, weapon);
        if (winnable) GameShop::winnableWeapons.Add(id);
    }
    // Billing on (a recording store) or off.
    void Billing(bool on) {
        auto billing = std::make_unique<TestSupport::RecordingBilling>();
        store = on ? billing.get() : nullptr;
        iap->SetBilling(on ? std::move(billing) : nullptr);
    }

    // A card as the carousel builds it: a button with the item's picture, the owned mark
    // and the buy button with its price.
    Product::UI::WeaponButton& Card() {
        GameObject* card = GameObject::Create("card");
        card->SetActive(false);
        card->AddComponent<Platform::Button>();
        auto& button = card->AddComponent<Product::UI::WeaponButton>();
        button.selected = GameObject::Create("selected", card);
        button.selected->SetActive(false);
        button.itemImage = &GameObject::Create("icon", card)->AddComponent<Platform::Image>();
        button.itemImage->SetColor({1, 1, 1, 0.6f});
        button.ownedMarker = GameObject::Create("owned", card);
        button.buyButton = GameObject::Create("buy", card);
        button.buyButton->AddComponent<Platform::Button>();
        button.priceText = &GameObject::Create("price", button.buyButton)
                                ->AddComponent<Platform::Text>();
        card->SetActive(true);
        runtime.Frame(1.0 / 60);
        return button;
    }

    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
    GameIAP* iap = nullptr;
    TestSupport::RecordingBilling* store = nullptr;
};

// What a card shows of its item: an owned one in full colour with no buy button; one not
// owned tinted, with its buy button and price while a store is there, and without the
// button when billing is off. The picture keeps its alpha.
TEST_F(ShopWidgetsTest, ACardShowsOwnershipAndThePrice) {
    struct Case {
        const char* name;
        int index;
        bool billing;
        bool buyShown;
        bool ownedShown;
        bool tinted;
    };
    const Case cases[] = {
        {"owned", 0, true, false, true, false},
        {"not owned", 1, true, true, false, true},
        {"not owned, billing off", 1, false, false, false, true},
        {"owned, billing off", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Billing(c.billing);
        auto& card = Card();
        card.Configure(c.index);
        EXPECT_EQ(card.productId, GameShop::weaponsConfig.GetAt(c.index));
        EXPECT_EQ(card.buyButton->activeSelf(), c.buyShown);
        EXPECT_EQ(card.ownedMarker->activeSelf(), c.ownedShown);
        EXPECT_EQ(card.selected->activeSelf(), c.index == 0);
        const Platform::Color color = card.itemImage->color();
        EXPECT_EQ(color.r, c.tinted ? card.notOwnedColor.r : 1.0f);
        EXPECT_EQ(color.b, c.tinted ? card.notOwnedColor.b : 1.0f);
        EXPECT_FLOAT_EQ(color.a, 0.6f);
        if (!c.ownedShown) {
            EXPECT_EQ(card.priceText->text(), "$0.99");
        }
        EXPECT_EQ(card.displayName, c.index == 0 ? "Blaster" : "Laser");
    }
}

// Without a store price the price is a dollar sign and the US price in general format.
TEST_F(ShopWidgetsTest, ThePriceFallsBackToTheUsDollarPrice) {
    Billing(true);
    EXPECT_EQ(Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText("w.laser", 0.99f), "$0.99");
    EXPECT_EQ(Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText("w.rocket", 2.5f), "$2.5");
    EXPECT_EQ(Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText("w.none", 3), "$3");
}

// A click on an owned item chooses it; on one not owned it opens the store's purchase of
// it, and with billing off it does nothing.
TEST_F(ShopWidgetsTest, AClickChoosesOrBuys) {
    Billing(true);
    auto& owned = Card();
    Zelkor::GameState::OwnedWeapons.insert("w.rocket");
    owned.Configure(2);
    owned.GetComponent<Platform::Button>()->Click();
    EXPECT_EQ(state->CurrentWeapon, "w.rocket");
    EXPECT_TRUE(store->purchases.empty());

    auto& other = Card();
    other.Configure(1);
    other.buyButton->GetComponent<Platform::Button>()->Click();
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "w.laser");
    EXPECT_EQ(state->CurrentWeapon, "w.rocket");

    Billing(false);
    other.GetComponent<Platform::Button>()->Click();
    EXPECT_EQ(state->CurrentWeapon, "w.rocket");
}

// A weapon bought in the store while its card is shown is chosen and shown owned; a card
// of another weapon, or one hidden, does not react.
TEST_F(ShopWidgetsTest, ABoughtItemIsChosenByItsShownCard) {
    Billing(true);
    auto& laser = Card();
    laser.Configure(1);
    auto& rocket = Card();
    rocket.Configure(2);
    rocket.gameObject().SetActive(false);
    Zelkor::GameState::OwnedWeapons.insert("w.laser");
    Zelkor::GameState::OwnedWeapons.insert("w.rocket");
    GameIAP::OnWeaponPurchased.Raise("w.rocket");
    EXPECT_EQ(state->CurrentWeapon, "w.normal");
    GameIAP::OnWeaponPurchased.Raise("w.laser");
    EXPECT_EQ(state->CurrentWeapon, "w.laser");
    EXPECT_TRUE(laser.selected->activeSelf());
    EXPECT_FALSE(laser.buyButton->activeSelf());
    EXPECT_EQ(laser.itemImage->color().r, 1.0f);
    EXPECT_FALSE(rocket.buyButton->activeSelf() && rocket.selected->activeSelf());
    // Showing a card again subscribes it once.
    laser.gameObject().SetActive(false);
    laser.gameObject().SetActive(true);
    rocket.gameObject().SetActive(true);
    EXPECT_EQ(GameIAP::OnWeaponPurchased.Count(), 2u);
}

// The gun offer: a weapon not owned, with its name and price; a click buys it; once bought
// it is the current weapon and the offer goes. No offer without a store or with every
// weapon owned.
TEST_F(ShopWidgetsTest, TheGunOfferSellsAWeaponNotOwnedAndEquipsIt) {
    Billing(true);
    Zelkor::GameState::OwnedWeapons.insert("w.laser");
    GameObject* object = GameObject::Create("offer");
    object->SetActive(false);
    GameObject::Create("GunImage", object)->AddComponent<Platform::Image>();
    GameObject* name = GameObject::Create("GunName", GameObject::Create("Texts", object));
    name->AddComponent<Platform::Text>();
    GameObject::Create("PriceText", object)->AddComponent<Platform::Text>();
    object->AddComponent<Platform::Button>();
    auto& offer = object->AddComponent<Product::UI::BuyGunOffer>();
    object->SetActive(true);
    ASSERT_TRUE(offer.ShouldDraw());
    offer.OnDraw();
    ASSERT_EQ(offer.offered(), "w.rocket");
    EXPECT_EQ(name->GetComponent<Platform::Text>()->text(), "Rocket");
    EXPECT_EQ(object->FindChild("PriceText")->GetComponent<Platform::Text>()->text(), "$2.5");
    const std::size_t listeners = GameIAP::OnWeaponPurchased.Count();

    object->GetComponent<Platform::Button>()->Click();
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "w.rocket");
    GameIAP::OnWeaponPurchased.Raise("w.laser");
    EXPECT_TRUE(object->activeSelf());
    Zelkor::GameState::OwnedWeapons.insert("w.rocket");
    GameIAP::OnWeaponPurchased.Raise("w.rocket");
    EXPECT_EQ(state->CurrentWeapon, "w.rocket");
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(GameIAP::OnWeaponPurchased.Count(), listeners - 1);

    EXPECT_FALSE(offer.ShouldDraw());  // every weapon owned
    Zelkor::GameState::OwnedWeapons.erase("w.rocket");
    EXPECT_TRUE(offer.ShouldDraw());
    Billing(false);
    EXPECT_FALSE(offer.ShouldDraw());
}

}  // namespace ShopButtonTests
