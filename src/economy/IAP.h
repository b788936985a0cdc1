#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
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

    static IAP* instance;

    // Product suffixes; each becomes its full product id when the component starts.
    std::vector<std::string> managedItems;
    bool managedItemsListIsActuallyUnmanaged = false;

    static bool isRestoringTransactions;
    static bool waitingForResponse;
    static std::set<std::string> approvedPurchases;

    // Raised once for every purchase started with Purchase, after a completed one was
    // granted; screens tell the player about a failure here.
    static Platform::Event<const std::string&, PurchaseResult> OnPurchaseEnded;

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
    // Grants again every product the store has a receipt for; `isQuiet` tells the
    // player nothing.
    static void RestoreTransactions(bool isQuiet);

    // Gives the store layer its billing service (null: no store).
    void SetBilling(std::unique_ptr<Platform::BillingService> billing);
    Platform::BillingService* Billing() const { return billing_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Brings the player state in line with the store's receipts.
    virtual void UpdatePurchasesInState() = 0;
    // Gives the player what the full product id stands for.
    virtual void GrantProduct(const std::string& productId) = 0;

protected:
    std::unique_ptr<Platform::BillingService> billing_;
};

}  // namespace Zelkor::InAppPurchase
