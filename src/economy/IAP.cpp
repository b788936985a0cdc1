#include "economy/IAP.h"

#include "economy/GameShop.h"
#include "platform/services/BillingService.h"

namespace Zelkor::InAppPurchase {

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
    OnPurchaseEnded.Raise(productId, PurchaseResult::Unavailable);
}

std::optional<std::string> IAP::GetLocalizedPriceString(const std::string&) {
    return std::nullopt;
}

bool IAP::IsOwned(const std::string& productId) {
    return IsAvailable() && instance->billing_->IsOwned(productId);
}

void IAP::RestoreTransactions(bool) {}

void IAP::SetBilling(std::unique_ptr<Platform::BillingService> billing) {
    billing_ = std::move(billing);
}

void IAP::Awake() {
    instance = this;
}

void IAP::Start() {
    for (std::string& item : managedItems) item = PrependGameNamespace(item);
}

void IAP::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::InAppPurchase
