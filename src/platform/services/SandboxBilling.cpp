/*
 * Plays a store with one purchase open at a time. Purchase() only records the request; Confirm()
 * or Cancel() settles it later, and Finish() calls back inside that call. A non-consumable counts
 * as bought only once its receipt is on disk, so the receipts in memory do not run ahead of the
 * file.
 */
#include "platform/services/SandboxBilling.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

constexpr const char* kReceiptsKey = "receipts";

// The receipts listed in the file's text; a FormatException says what is wrong.
std::vector<std::string> ParseReceipts(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(std::string("not JSON: ") + e.what());
    }
    // The checks run left to right, so the member is looked up only after it is known to exist.
    if (!root.is_object() || root.size() != 1 || !root.contains(kReceiptsKey) ||
        !root[kReceiptsKey].is_array()) {
        throw FormatException("expected an object with one member, the list \"receipts\"");
    }
    std::vector<std::string> receipts;
    const nlohmann::json& list = root[kReceiptsKey];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            throw FormatException("receipt " + std::to_string(i) +
                                  " is not a non-empty product id");
        }
        std::string id = list[i].get<std::string>();
        // A repeated id is dropped rather than refused, and the first occurrence sets the order.
        if (std::find(receipts.begin(), receipts.end(), id) == receipts.end()) {
            receipts.push_back(std::move(id));
        }
    }
    return receipts;
}

std::string ReceiptsJson(const std::vector<std::string>& receipts) {
    // The inner pair starts with a string, so the library builds an object with one member, not a
    // nested array.
    return nlohmann::json{{kReceiptsKey, receipts}}.dump(2) + "\n";
}

}  // namespace

SandboxBilling::SandboxBilling(std::filesystem::path receiptsFile)
    : file_(std::move(receiptsFile), kMaxFileBytes,
            {"Billing", "the receipts there", "the store starts without receipts",
             "no purchase can be kept"}) {
    file_.Load([this](const std::string& text) { receipts_ = ParseReceipts(text); });
}

// While another purchase is open the new one is answered Busy at once, inside this call, and the
// open one is untouched.
void SandboxBilling::Purchase(const std::string& productId, bool consumable, Callback done) {
    if (open_) {
        if (done) done(productId, Outcome::Busy);
        return;
    }
    open_ = Open{productId, consumable, std::move(done)};
}

// Consumables get no receipt from Confirm(), so buying one does not make it owned.
bool SandboxBilling::IsOwned(const std::string& productId) const {
    return std::find(receipts_.begin(), receipts_.end(), productId) != receipts_.end();
}

std::vector<std::string> SandboxBilling::Receipts() const { return receipts_; }

std::optional<std::string> SandboxBilling::PendingProduct() const {
    if (!open_) return std::nullopt;
    return open_->productId;
}

void SandboxBilling::FailNextPurchase(Outcome failure) {
    if (failure != Outcome::Declined && failure != Outcome::Unreachable) {
        throw NotSupportedException("a sandbox purchase can only be made to fail as declined or "
                                "unreachable");
    }
    // Waits for the next Confirm() with a purchase open; a cancelled purchase does not use it up.
    nextFailure_ = failure;
}

void SandboxBilling::Confirm() {
    if (!open_) return;
    if (nextFailure_) {
        // Copied and cleared before Finish(), whose callback may set a new failure that must not
        // be wiped.
        const Outcome failure = *nextFailure_;
        nextFailure_.reset();
        Finish(failure);
        return;
    }
    // A consumable, or a product already owned, completes without a write, so it succeeds even
    // when the file is not writable.
    if (!open_->consumable && !IsOwned(open_->productId)) {
        if (!file_.writable()) {
            Finish(Outcome::Unreachable);
            return;
        }
        // The receipt goes into a copy that replaces receipts_ only after the write, so a failed
        // write leaves the product unowned.
        std::vector<std::string> receipts = receipts_;
        receipts.push_back(open_->productId);
        try {
            Storage::AtomicWrite(file_.path(), ReceiptsJson(receipts));
        } catch (const Exception& e) {
            Log::Warning(std::string("Billing: the receipt was not kept, so the purchase of \"") +
                         open_->productId + "\" failed: " + e.what());
            Finish(Outcome::Unreachable);
            return;
        }
        receipts_ = std::move(receipts);
    }
    Finish(Outcome::Completed);
}

void SandboxBilling::Cancel() {
    if (open_) Finish(Outcome::Cancelled);
}

// Needs an open purchase, which both callers check first.
void SandboxBilling::Finish(Outcome outcome) {
    // Taken out first: the callback may start the next purchase.
    Open open = std::move(*open_);
    open_.reset();
    if (open.done) open.done(open.productId, outcome);
}

}  // namespace Platform
