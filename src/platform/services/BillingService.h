#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// A store that sells the game's products for real money. A purchase is answered later,
// once, through its callback; a completed non-consumable purchase leaves a receipt that
// stays owned and comes back on a restore.
class BillingService {
public:
    enum class Outcome {
        Completed,    // paid; the product is to be granted
        Cancelled,    // the player closed the store's sheet
        Declined,     // the store refused the payment
        Unreachable,  // the store could not be reached or could not keep the receipt
        Busy          // another purchase is still open
    };
    using Callback = std::function<void(const std::string& productId, Outcome outcome)>;

    virtual ~BillingService() = default;

    // Starts buying the product; `done` hears how it ended.
    virtual void Purchase(const std::string& productId, bool consumable, Callback done) = 0;
    // Whether a receipt for the product is kept.
    virtual bool IsOwned(const std::string& productId) const = 0;
    // The products of every kept receipt, in the order they were bought.
    virtual std::vector<std::string> Receipts() const = 0;
};

}  // namespace Platform
