#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "economy/StorePrices.h"
#include "platform/services/BillingService.h"

namespace Zelkor::InAppPurchase {

// The store layer: starts purchases, gives localized prices, answers ownership and
// restores earlier purchases, over the platform's billing service. Kept across scene
// loads. Without a billing service (switched off in the settings) nothing can be bought:
// prices are absent, nothing is owned and a purchase ends at once as unavailable.
class IAP : public Platform::Component {
public:
    // How a purchase started with Purchase ended.
    enum class PurchaseResult {
        Completed,    // paid and granted
        Cancelled,    // the player closed the store's sheet
        Failed,       // the store declined or could not be reached
        Unavailable   // no store, or another purchase is still open
    };

    // What the player is told when the store declined or could not be reached, and after
    // a restore.
    static constexpr std::string_view PURCHASE_FAILED_TEXT = "The purchase did not go through.";
    static constexpr std::string_view RESTORED_TEXT = "Purchases restored.";
    static constexpr std::string_view NOTHING_TO_RESTORE_TEXT = "Nothing to restore.";

    static IAP* instance;

    // Product suffixes; each becomes its full product id when the component starts.
    std::vector<std::string> managedItems;
    bool managedItemsListIsActuallyUnmanaged = false;

    static bool isRestoringTransactions;
    static bool waitingForResponse;
    static std::set<std::string> approvedPurchases;

    // Raised once for every purchase started with Purchase, after a completed one was
    // granted. A failed purchase has already been shown to the player
    // (PURCHASE_FAILED_TEXT in the information popup), a cancelled one changes nothing.
    static Platform::Event<const std::string&, PurchaseResult> OnPurchaseEnded;

    // The store's prices, by full product id.
    StorePrices prices;
    // Whether the first frame with a player state and a shop grants the receipts the state
    // does not show: set for a state read from a file, where a missing product is a grant
    // lost between the receipt and the save. A new player (a new install, a deleted save)
    // gets earlier purchases back by asking for a restore, as stores have it.
    bool grantReceiptsAtStart = true;

    // The shop's prefix followed by the suffix.
    static std::string PrependGameNamespace(std::string_view suffix);
    // A store is there to buy from (the buy buttons show only then).
    static bool IsAvailable();
    // Opens the store's purchase of the full product id.
    static void Purchase(const std::string& productId);
    // The store's price of the product for the player's locale; absent without a store
    // or a price.
    static std::optional<std::string> GetLocalizedPriceString(const std::string& productId);
    // The store keeps a receipt for the product.
    static bool IsOwned(const std::string& productId);
    // Grants again every product the store has a receipt for; unless `isQuiet` the
    // player is told RESTORED_TEXT or NOTHING_TO_RESTORE_TEXT.
    static void RestoreTransactions(bool isQuiet);
    // The restore itself (through UpdatePurchasesInState): how many receipts the player
    // state did not show before and shows now.
    static std::size_t RestoreReceipts();

    // Gives the store layer its billing service (null: no store).
    void SetBilling(std::unique_ptr<Platform::BillingService> billing);
    Platform::BillingService* Billing() const { return billing_.get(); }

    void Awake() override;
    void Start() override;
    // Once the player state and the shop exist (and with grantReceiptsAtStart), brings
    // the state in line with the receipts: a paid product whose grant was lost (a crash,
    // a grant given up) is granted at the next start.
    void Update() override;
    void OnDestroy() override;

    // A consumable purchase leaves no receipt and can be bought again.
    virtual bool IsConsumable(const std::string& productId) const;
    // Whether the player state already shows the product of a receipt.
    virtual bool IsReflectedInState(const std::string& productId) const;

    // Brings the player state in line with the store's receipts.
    virtual void UpdatePurchasesInState() = 0;
    // Gives the player what the full product id stands for.
    virtual void GrantProduct(const std::string& productId) = 0;

protected:
    std::unique_ptr<Platform::BillingService> billing_;

private:
    // The store's answer to the purchase started by Purchase.
    static void OnBillingAnswer(const std::string& productId,
                                Platform::BillingService::Outcome outcome);
    // Shows a short text in the information popup when the menus exist.
    static void TellPlayer(std::string_view text);

    bool receiptsChecked_ = false;
};

}  // namespace Zelkor::InAppPurchase
