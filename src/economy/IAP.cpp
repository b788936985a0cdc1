/*
 * Carries a purchase from the shop's request through the billing service to the grant, and brings
 * back products that receipts show as paid. Purchase hands the order to billing, whose answer
 * arrives in OnBillingAnswer; that grants a completed product through the current store layer and
 * then raises OnPurchaseEnded. The static `waitingForResponse` admits one open purchase at a time.
 * Receipts are compared with the player state on request, or once after start when both state and
 * shop are ready.
 */
#include "economy/IAP.h"

#include <utility>

#include "economy/GameShop.h"
#include "platform/core/Log.h"
#include "platform/services/BillingService.h"
#include "state/GameState.h"
#include "ui/UIManager.h"
#include "utils/LocaleUtils.h"

namespace Zelkor::InAppPurchase {

using Outcome = Platform::BillingService::Outcome;

IAP* IAP::instance = nullptr;
bool IAP::isRestoringTransactions = false;
bool IAP::waitingForResponse = false;
std::set<std::string> IAP::approvedPurchases;
Platform::Event<const std::string&, IAP::PurchaseResult> IAP::OnPurchaseEnded;

std::string IAP::PrependGameNamespace(std::string_view suffix) {
    return Product::GameShop::ProductId(suffix);
}

bool IAP::IsAvailable() {
    return instance != nullptr && instance->billing_ != nullptr;
}

void IAP::Purchase(const std::string& productId) {
    // One purchase at a time: the store's sheet of the open one is still showing.
    if (!IsAvailable() || waitingForResponse) {
        // A refused request is answered through the same event, so a waiting screen still gets its
        // result. The flag is not touched, as it may belong to the open purchase.
        OnPurchaseEnded.Raise(productId, PurchaseResult::Unavailable);
        return;
    }
    // Set before the call, because an answer delivered during it clears the flag; set afterwards,
    // it would stay on and block later purchases.
    waitingForResponse = true;
    instance->billing_->Purchase(productId, instance->IsConsumable(productId), &OnBillingAnswer);
}

// Static, so an answer can still be taken in after the store layer is destroyed; that is why
// `instance` is tested again below.
void IAP::OnBillingAnswer(const std::string& productId, Outcome outcome) {
    // Cleared first, so that a listener of the event below can start the next purchase.
    waitingForResponse = false;
    PurchaseResult result = PurchaseResult::Unavailable;
    switch (outcome) {
        case Outcome::Completed: {
            result = PurchaseResult::Completed;
            approvedPurchases.insert(productId);
            // A player who paid real money sees no static adverts from now on.
            if (const auto& state = GameState::instance;
                state != nullptr && state->ShopEngagement < GameState::ShopEngagementType::RealBuyer) {
                state->ShopEngagement = GameState::ShopEngagementType::RealBuyer;
            }
            if (instance != nullptr) {
                instance->GrantProduct(productId);
            } else {
                Platform::Log::Warning("IAP: \"" + productId +
                                       "\" was paid with no store layer to grant it; its "
                                       "receipt grants it at the next start");
            }
            break;
        }
        case Outcome::Cancelled:
            result = PurchaseResult::Cancelled;
            break;
        case Outcome::Declined:
        case Outcome::Unreachable:
            result = PurchaseResult::Failed;
            TellPlayer(PURCHASE_FAILED_TEXT);
            break;
        case Outcome::Busy:
            result = PurchaseResult::Unavailable;
            break;
    }
    // Raised after GrantProduct has been called. Completed speaks of the payment: a store layer
    // that retries its grants may still be waiting to add the product.
    OnPurchaseEnded.Raise(productId, result);
}

std::optional<std::string> IAP::GetLocalizedPriceString(const std::string& productId) {
    if (!IsAvailable()) return std::nullopt;
    const std::optional<StorePrices::Price> price = instance->prices.Find(productId);
    if (!price) return std::nullopt;
    return Utils::LocaleUtils::FormatPrice(price->amount, price->currency);
}

bool IAP::IsOwned(const std::string& productId) {
    return IsAvailable() && instance->billing_->IsOwned(productId);
}

std::size_t IAP::RestoreReceipts() {
    if (!IsAvailable()) return 0;
    isRestoringTransactions = true;
    std::vector<std::string> missing;
    // The gaps are noted before the update, since afterwards a restored product looks like one
    // that was there all along. With receipts A, B, C and only A in the state, B and C are
    // missing; if the update adds just B, the result is 1.
    for (const std::string& receipt : instance->billing_->Receipts()) {
        if (!instance->IsReflectedInState(receipt)) missing.push_back(receipt);
    }
    instance->UpdatePurchasesInState();
    std::size_t restored = 0;
    for (const std::string& receipt : missing) {
        if (!instance->IsReflectedInState(receipt)) continue;
        approvedPurchases.insert(receipt);
        ++restored;
    }
    isRestoringTransactions = false;
    return restored;
}

void IAP::RestoreTransactions(bool isQuiet) {
    const std::size_t restored = RestoreReceipts();
    if (!isQuiet) TellPlayer(restored > 0 ? RESTORED_TEXT : NOTHING_TO_RESTORE_TEXT);
}

void IAP::TellPlayer(std::string_view text) {
    if (UI::UIManager::instance == nullptr) return;
    UI::UIManager::instance->ShowInfo(std::string(text), true, false);
}

void IAP::SetBilling(std::unique_ptr<Platform::BillingService> billing) {
    billing_ = std::move(billing);
}

bool IAP::IsConsumable(const std::string&) const { return false; }

// By default no receipt counts as missing, so RestoreReceipts reports 0 unless a derived store
// layer overrides this.
bool IAP::IsReflectedInState(const std::string&) const { return true; }

void IAP::Awake() {
    instance = this;
}

void IAP::Start() {
    // Rewrites the suffixes in place, so a second run would prefix them twice.
    for (std::string& item : managedItems) item = PrependGameNamespace(item);
}

void IAP::Update() {
    // Checked each frame because the state and the shop may appear later than this component. The
    // flag is set before the work, so the receipts are handled here at most once.
    if (receiptsChecked_ || !GameState::instance || !Shop::initialized()) return;
    receiptsChecked_ = true;
    if (grantReceiptsAtStart && IsAvailable()) UpdatePurchasesInState();
}

void IAP::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::InAppPurchase
