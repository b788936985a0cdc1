/*
 * Drives the store's purchase sheet over the settings screen and checks what a purchase leaves
 * behind: the result reported, the weapon granted, the pause and the menus' input. The fixture
 * builds a small shop in code, loads a price list into the sandbox store, builds the sheet and
 * listens to IAP::OnPurchaseEnded. A purchase then runs from IAP::Purchase, through the frame that
 * brings the sheet up, to a press on its buy or cancel button, and its outcome lands in `results`.
 * The waiting flag and the owned weapons are static, so the fixture resets them at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "content/StoreSheetBuilder.h"
#include "economy/GameShop.h"
#include "economy/IAP.h"
#include "economy/ui/StoreSheet.h"
#include "gameplay/Engine.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/Text.h"
#include "platform/services/SandboxBilling.h"
#include "platform/time/Time.h"
#include "utils/ComponentUtils.h"

namespace MenuScreenTests {

// The settings screen with the store's sheet over it, a shop selling "laser" and the
// store's price list.
class StoreSheetScreen : public MenuScreensWorld {
protected:
    using Result = Zelkor::InAppPurchase::IAP::PurchaseResult;
    using IAP = Zelkor::InAppPurchase::IAP;

    StoreSheetScreen() {
        GameObject* shopObject = GameObject::Create("Shop");
        // Inactive while it is filled: the shop builds its tables on activation, so the lists have
        // to be in place before SetActive(true).
        shopObject->SetActive(false);
        auto& shop = shopObject->AddComponent<Product::GameShop>();
        // With no asset names the shop keeps the lists given here instead of reading the catalogue
        // files.
        shop.weaponsAsset.clear();
        shop.suitsAsset.clear();
        shop.shopAsset.clear();
        for (const char* suffix : {"normal", "laser"}) {
            Product::GameShop::WeaponConfig weapon;
            weapon.comZelkorGame = suffix;
            // The std::string makes this compare characters; two const char* would compare
            // addresses.
            weapon.displayName = suffix == std::string("laser") ? "Laser Gun" : "Blaster";
            shop.weapons.push_back(weapon);
        }
        Product::GameShop::SuitConfig suit;
        suit.comZelkorGame = "suitnormal";
        shop.suits.push_back(suit);
        shopObject->SetActive(true);
        // The list names the product by suffix, while a purchase uses the full id; 1.99 in GBP is
        // what the sheet later shows as "£1.99".
        store->prices.Load(R"({"prices": [{"product": "laser", "amount": 1.99, "currency": "GBP"}]})",
                           "prices.json");

        sheetCanvas = &Content::StoreSheetBuilder::Build();
        sheet = sheetCanvas->GetComponent<Product::UI::StoreSheet>();
        // The handler captures `this`, so the token is kept for the destructor to remove it before
        // the fixture is gone.
        token_ = IAP::OnPurchaseEnded.Add(
            [this](const std::string&, Result result) { results.push_back(result); });
        IAP::waitingForResponse = false;
        Zelkor::GameState::OwnedWeapons.clear();
        Open(Menu::SettingsMenu);
    }
    ~StoreSheetScreen() override {
        IAP::OnPurchaseEnded.Remove(token_);
        IAP::waitingForResponse = false;
        Zelkor::GameState::OwnedWeapons.clear();
    }

    Platform::SandboxBilling& Sandbox() { return *Product::UI::StoreSheet::Sandbox(); }
    bool SheetShown() const {
        return Zelkor::Utils::ComponentUtils::FindChild(*sheetCanvas, "Sheet")->activeInHierarchy();
    }
    std::string SheetText(const std::string& name) const {
        const Platform::Text* text = FindText(*sheetCanvas, name);
        return text != nullptr ? text->text() : "<none>";
    }
    // Searches depth first. An object of the right name without a Text ends its own branch with
    // null, and the search goes on with its siblings.
    static const Platform::Text* FindText(GameObject& root, const std::string& name) {
        if (root.name() == name) return root.GetComponent<Platform::Text>();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            if (const Platform::Text* found = FindText(*root.GetChild(i), name)) return found;
        }
        return nullptr;
    }
    // A scripted press by name ("T press NAME"); false when nothing of that name can be
    // pressed.
    bool Press(const std::string& name) {
        // Asks for the places where a control of this name can be pressed now, then taps the
        // first, so a covered or disabled control gives false and no tap.
        const std::vector<Vector2> spots = Platform::NamedControls::Pressable(runtime, name);
        if (spots.empty()) return false;
        TapAt(spots.front());
        return true;
    }
    // Opens the purchase of "laser" and lets the sheet come up.
    void OpenPurchase() {
        // Purchase takes the full product id and only starts the purchase; the sheet is up after
        // one frame.
        IAP::Purchase("com.zelkor.mirkzal.laser");
        Frames(1);
    }

    GameObject* sheetCanvas = nullptr;
    Product::UI::StoreSheet* sheet = nullptr;
    std::vector<Result> results;

private:
    Platform::EventToken token_ = 0;
};

TEST_F(StoreSheetScreen, TheSheetShowsTheProductAndPausesAndBuyingCompletesAndResumes) {
    EXPECT_FALSE(SheetShown());
    OpenPurchase();
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(SheetText("ProductName"), "Laser Gun");
    EXPECT_EQ(SheetText("Price"), "\u00a31.99");
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused());

    // The menus under it take nothing: neither a finger on their buttons nor a press by
    // name.
    const bool music = state->IsMusicEnabled;
    TapAt(CenterOf(Get(Menu::SettingsMenu, "MusicButton")));
    EXPECT_FALSE(Press("MusicButton"));
    EXPECT_EQ(state->IsMusicEnabled, music);
    EXPECT_TRUE(results.empty());

    // The result has been reported by the time the press returns, so `results` is read without
    // settling.
    ASSERT_TRUE(Press(Product::UI::StoreSheet::BUY_BUTTON));
    EXPECT_EQ(results, (std::vector<Result>{Result::Completed}));
    EXPECT_TRUE(Zelkor::GameState::OwnedWeapons.contains("com.zelkor.mirkzal.laser"));
    EXPECT_FALSE(SheetShown());
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
    EXPECT_TRUE(manager->IsInputEnabled());
    ASSERT_TRUE(Press("MusicButton")) << "the menus take input again";
    EXPECT_NE(state->IsMusicEnabled, music);
}

TEST_F(StoreSheetScreen, CancellingChangesNothingAndAGamePausedBeforeStaysPaused) {
    // Paused before the sheet opens, so the check after the cancel tells a sheet that restores the
    // earlier state from one that simply resumes.
    Zelkor::Gameplay::Engine::OnGamePaused();
    OpenPurchase();
    ASSERT_TRUE(SheetShown());
    ASSERT_TRUE(Press(Product::UI::StoreSheet::CANCEL_BUTTON));
    EXPECT_EQ(results, (std::vector<Result>{Result::Cancelled}));
    EXPECT_FALSE(SheetShown());
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused()) << "the sheet did not pause it";
    EXPECT_TRUE(Zelkor::GameState::OwnedWeapons.empty());
    EXPECT_TRUE(Sandbox().Receipts().empty());
    EXPECT_FALSE(manager->IsPopupShown(Menu::InformationPopup)) << "a cancel says nothing";
}

TEST_F(StoreSheetScreen, AFailedPurchaseTellsThePlayer) {
    // Armed before the press on buy, since it applies to the next purchase; the store's
    // Unreachable reaches the game as Failed.
    Sandbox().FailNextPurchase(Platform::BillingService::Outcome::Unreachable);
    OpenPurchase();
    ASSERT_TRUE(Press(Product::UI::StoreSheet::BUY_BUTTON));
    Settle();
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed}));
    EXPECT_TRUE(Zelkor::GameState::OwnedWeapons.empty());
    ASSERT_TRUE(manager->IsPopupShown(Menu::InformationPopup));
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), IAP::PURCHASE_FAILED_TEXT);
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
}

TEST_F(StoreSheetScreen, RestoreOnTheSettingsTellsWhatCameBack) {
    ASSERT_TRUE(Shown(Menu::SettingsMenu, "RestoreTransactionsButton"));
    Tap(Menu::SettingsMenu, "RestoreTransactionsButton");
    Settle();
    ASSERT_TRUE(manager->IsPopupShown(Menu::InformationPopup));
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), IAP::NOTHING_TO_RESTORE_TEXT);
    // Takes the first message away, so the purchase and the second restore start with no popup
    // over the settings.
    manager->HideInfo();
    Settle();

    // A purchase whose grant was lost, as after a new install.
    OpenPurchase();
    Press(Product::UI::StoreSheet::BUY_BUTTON);
    // Clears the player's side only: the store still knows of the purchase, and that is what the
    // restore grants again.
    Zelkor::GameState::OwnedWeapons.clear();
    Tap(Menu::SettingsMenu, "RestoreTransactionsButton");
    Settle();
    EXPECT_TRUE(Zelkor::GameState::OwnedWeapons.contains("com.zelkor.mirkzal.laser"));
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), IAP::RESTORED_TEXT);
}

}  // namespace MenuScreenTests
