#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/BillingService.h"
#include "platform/services/ServiceDataFile.h"

namespace Platform {

// A local store that behaves like a real one: a purchase stays open until the player
// confirms or cancels it on the store's sheet, and a completed non-consumable purchase is
// kept as a receipt in a JSON file, written atomically before the purchase is reported so
// that a crash between the two never loses a paid item. A damaged receipts file is kept
// aside under a new name, never overwritten, and the store starts without receipts.
class SandboxBilling : public BillingService {
public:
    // Longest receipts file read.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    // Loads the receipts kept in `receiptsFile` (a missing file is no receipts).
    explicit SandboxBilling(std::filesystem::path receiptsFile);

    void Purchase(const std::string& productId, bool consumable, Callback done) override;
    bool IsOwned(const std::string& productId) const override;
    std::vector<std::string> Receipts() const override;

    // The product of the open purchase, whose sheet is to be shown.
    std::optional<std::string> PendingProduct() const;
    // The player's "Buy": completes the open purchase (or fails it as set below).
    void Confirm();
    // The player's "Cancel": the open purchase ends cancelled.
    void Cancel();

    // Makes the next confirmed purchase end with `failure` (Declined or Unreachable)
    // instead of completing; nothing is charged or kept.
    void FailNextPurchase(Outcome failure);

    // Where a damaged receipts file was kept, when one was.
    const std::optional<std::filesystem::path>& KeptAside() const { return file_.keptAside(); }

private:
    struct Open {
        std::string productId;
        bool consumable = false;
        Callback done;
    };

    void Finish(Outcome outcome);

    ServiceDataFile file_;
    std::vector<std::string> receipts_;
    std::optional<Open> open_;
    std::optional<Outcome> nextFailure_;
};

}  // namespace Platform
