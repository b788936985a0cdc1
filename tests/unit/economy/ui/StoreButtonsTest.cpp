// The store's buy buttons and price texts, and the double-gems groups that follow the
// purchase.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunScreenWorld.h"
#include "economy/GameIAP.h"
#include "economy/Shop.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "economy/ui/IAPButton.h"
#include "economy/ui/IAPPriceStaticText.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "support/FakeBilling.h"
#include "ui/ZelkorMenu.h"
#include "utils/LocaleUtils.h"

namespace RunScreenTests {

// A store layer (GameIAP) with a stand-in store, or none.
class StoreButtons : public RunScreenWorld {
protected:
    using IAP = Zelkor::InAppPurchase::IAP;
    using IAPButton = Zelkor::InAppPurchase::UI::IAPButton;
    using PriceText = Zelkor::InAppPurchase::UI::IAPPriceStaticText;

    // The price table and the waiting flag are static and outlive a test. The table is saved here
    // and put back by the destructor, and the flag is cleared at both ends, so that no test sees
    // what another one left.
    StoreButtons() {
        prices_ = Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD;
        IAP::waitingForResponse = false;
    }
    ~StoreButtons() override {
        Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD = prices_;
        IAP::waitingForResponse = false;
    }

    // The store layer, with a store when `withStore`.
    void StoreLayer(bool withStore) {
        Platform::GameObject* object = Platform::GameObject::Create("IAP");
        auto& iap = object->AddComponent<Product::InAppPurchase::GameIAP>();
        if (withStore) {
            auto fake = std::make_unique<TestSupport::FakeBilling>();
            billing = fake.get();
            iap.SetBilling(std::move(fake));
        }
    }
    // Needs StoreLayer to have been called first: the result of the cast is dereferenced as it is,
    // so there has to be an instance of this type.
    Product::InAppPurchase::GameIAP& Store() {
        return *dynamic_cast<Product::InAppPurchase::GameIAP*>(IAP::instance);
    }
    // A buy button for `suffix` on a new object with a button.
    IAPButton& Button(const std::string& suffix) {
        Platform::GameObject* object = Platform::GameObject::Create("BuyButton");
        // The object is inactive while the button is put together, so its product suffix is
        // already set when it first becomes active.
        object->SetActive(false);
        object->AddComponent<Platform::Button>();
        auto& button = object->AddComponent<IAPButton>();
        button.comZelkorGame = suffix;
        object->SetActive(true);
        return button;
    }

    // Stays null until StoreLayer(true) is called.
    TestSupport::FakeBilling* billing = nullptr;

private:
    std::unordered_map<std::string, float> prices_;
};

}  // namespace RunScreenTests

using RunScreenTests::StoreButtons;

// The order matters: the first button is asked before any store layer exists, the second after a
// layer without billing has been created. Both answer no, so a layer alone is not enough to show
// the button.
TEST_F(StoreButtons, ABuyButtonShowsOnlyWhileThereIsAStore) {
    // No store layer at all, then one without a store (billing switched off).
    EXPECT_FALSE(Button("starterpack").ShouldDraw());
    StoreLayer(false);
    IAPButton& off = Button("starterpack");
    EXPECT_FALSE(off.ShouldDraw());
    // Button() left the object active, so it is this drawing that switches it off, as its result
    // false reports.
    EXPECT_FALSE(Zelkor::UI::ZelkorMenu::DrawIfNeeded(off.gameObject()));
    EXPECT_FALSE(off.gameObject().activeSelf());
}

TEST_F(StoreButtons, ABuyButtonTakesItsProductFromItsScreenAndShowsWithAStore) {
    StoreLayer(true);
    IAPButton& button = Button("doublecoins");
    EXPECT_TRUE(button.ShouldDraw());
    // The button holds just the last part of the id; ProductId puts the application's prefix in
    // front of it.
    EXPECT_EQ(button.ProductId(), "com.zelkor.mirkzal.doublecoins");
    // Parameters without the product leave it; with it, they set it.
    button.Init(std::nullopt);
    button.Init(Zelkor::UI::MenuParameters{{"text", "x"}});
    EXPECT_EQ(button.comZelkorGame, "doublecoins");
    button.Init(Zelkor::UI::MenuParameters{{"comZelkorGame", "starterpack"}});
    EXPECT_EQ(button.ProductId(), "com.zelkor.mirkzal.starterpack");
    // A click starts the store's purchase of the full id, once.
    button.GetComponent<Platform::Button>()->Click();
    // The assertion stops the test before requests[0] is read from an empty list. The size of 1
    // also shows that one click makes one request.
    ASSERT_EQ(billing->requests.size(), 1u);
    EXPECT_EQ(billing->requests[0].productId, "com.zelkor.mirkzal.starterpack");
    // Switched off in its screen it stays hidden.
    button.isEnabled = false;
    EXPECT_FALSE(button.ShouldDraw());
}

// Without a store the price comes from the static dollar table, looked up by the full id. General
// format drops needless decimals: 2 becomes "$2", and 4.99f, which is really about 4.98999977,
// becomes "$4.99". A product missing from the table counts as 0 and shows "$0".
TEST_F(StoreButtons, APriceWithoutTheStoresOwnIsTheDollarPriceInGeneralFormat) {
    auto& prices = Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD;
    prices["com.zelkor.mirkzal.starterpack"] = 4.99f;
    prices["com.zelkor.mirkzal.doublecoins"] = 0.99f;
    prices["com.zelkor.mirkzal.round"] = 2;
    struct Case {
        const char* suffix;
        const char* text;
    };
    for (const Case& c : {Case{"starterpack", "$4.99"}, Case{"doublecoins", "$0.99"},
                          Case{"round", "$2"}, Case{"unknown", "$0"}}) {
        SCOPED_TRACE(c.suffix);
        auto& text = Widget<PriceText>([&](PriceText& t) { t.comZelkorGame = c.suffix; });
        EXPECT_EQ(text.productId, std::string("com.zelkor.mirkzal.") + c.suffix);
        EXPECT_EQ(TextOf(text), c.text);
    }
}

TEST_F(StoreButtons, APriceIsTheStoresOwnWhenItGivesOne) {
    Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD["com.zelkor.mirkzal.doublecoins"] = 0.99f;
    // Makes a new price widget on every call, so each call reads the price as it stands at that
    // moment. The last check relies on this after the store is taken away.
    auto priceOf = [&] {
        return TextOf(Widget<PriceText>([](PriceText& t) { t.comZelkorGame = "doublecoins"; }));
    };
    StoreLayer(true);
    // The store's own prices are listed by the short suffix, while the dollar table uses the full
    // id.
    Store().prices.Load(
        R"({"prices": [{"product": "doublecoins", "amount": 1.49, "currency": "EUR"}]})",
        "prices.json");
    // The written form depends on the locale, so the expected text is made by the same function
    // and not spelled out. Looking for a "1" makes sure that it really holds 1.49; the dollar
    // price of 0.99 contains no such digit.
    const std::string local = Zelkor::Utils::LocaleUtils::FormatPrice(1.49, "EUR");
    EXPECT_NE(local.find("1"), std::string::npos);
    EXPECT_EQ(priceOf(), local);
    // A product the store has no price for, or no store: the dollar price.
    Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD["com.zelkor.mirkzal.starterpack"] = 4.99f;
    EXPECT_EQ(TextOf(Widget<PriceText>([](PriceText& t) { t.comZelkorGame = "starterpack"; })),
              "$4.99");
    // The loaded euro price is still in the layer's table, but without a store it no longer counts
    // and the widget goes back to $0.99.
    Store().SetBilling(nullptr);
    EXPECT_EQ(priceOf(), "$0.99");
}

TEST_F(StoreButtons, DoubleGemsBoughtWhileShownTakeTheOfferAwayAndKeepTheTag) {
    // Two groups of the same type with opposite settings: the first is for players who do not own
    // double gems, the second for those who do.
    auto& offer = Widget<Product::UI::DoubleCoinsUI>(
        [](Product::UI::DoubleCoinsUI& g) { g.showIfHasDoubleCoins = false; });
    auto& tag = Widget<Product::UI::DoubleCoinsUI>(
        [](Product::UI::DoubleCoinsUI& g) { g.showIfHasDoubleCoins = true; });
    ASSERT_TRUE(offer.gameObject().activeSelf());
    // The event carries no data, so the ownership has to be in the state before it is raised; the
    // groups can only decide by what the state says then.
    state->DoubleCoins = true;
    Product::InAppPurchase::GameIAP::OnDoubleGemsPurchased.Raise();
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_TRUE(tag.gameObject().activeSelf()) << "granted again, the owned tag stays";
    // Hidden, the offer no longer listens.
    offer.gameObject().SetActive(true);
    offer.gameObject().SetActive(false);
    // Ownership is taken back so that an offer still listening would have a reason to show itself.
    // It stays hidden, which shows that switching it off removed its listener.
    state->DoubleCoins = false;
    Product::InAppPurchase::GameIAP::OnDoubleGemsPurchased.Raise();
    EXPECT_FALSE(offer.gameObject().activeSelf());
}
