#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/BillingService.h"

namespace TestSupport {

// A store that keeps every purchase asked of it open: it records the products and their
// callbacks, answers ownership from `owned`, and ends a purchase only when a test calls
// Answer.
class FakeBilling : public Platform::BillingService {
public:
    struct Request {
        std::string productId;
        bool consumable = false;
        Callback done;
    };

    std::vector<Request> requests;
    std::vector<std::string> owned;

    void Purchase(const std::string& productId, bool consumable, Callback done) override {
        requests.push_back({productId, consumable, std::move(done)});
    }
    bool IsOwned(const std::string& productId) const override {
        for (const std::string& id : owned) {
            if (id == productId) return true;
        }
        return false;
    }
    std::vector<std::string> Receipts() const override { return owned; }

    // Ends the oldest open purchase with `outcome`.
    void Answer(Outcome outcome) {
        if (requests.empty()) return;
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        if (outcome == Outcome::Completed) owned.push_back(request.productId);
        request.done(request.productId, outcome);
    }
};

}  // namespace TestSupport
