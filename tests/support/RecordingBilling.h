#pragma once

#include <string>
#include <vector>

#include "platform/services/BillingService.h"

namespace TestSupport {

// A store that only records what was asked of it: every purchase started stays open (its
// callback kept), nothing is owned and no receipt is kept.
class RecordingBilling : public Platform::BillingService {
public:
    struct Asked {
        std::string productId;
        bool consumable = false;
        Callback done;
    };

    void Purchase(const std::string& productId, bool consumable, Callback done) override {
        purchases.push_back({productId, consumable, std::move(done)});
    }
    bool IsOwned(const std::string&) const override { return false; }
    std::vector<std::string> Receipts() const override { return {}; }

    std::vector<Asked> purchases;
};

}  // namespace TestSupport
