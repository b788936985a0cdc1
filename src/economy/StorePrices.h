#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Zelkor::InAppPurchase {

// The store's own price list: what each product costs, in which currency. Read from a
// JSON text (the asset store/prices.json); products are named by full id or by suffix and
// kept by full id.
class StorePrices {
public:
    struct Price {
        double amount = 0;
        // ISO 4217 code, three capital letters ("USD").
        std::string currency;
    };

    static constexpr const char* ASSET = "store/prices.json";
    // Longest price list read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // Replaces the list with the one in `text`, or leaves it as it was and throws a
    // Platform::FormatException naming `fileName` and the field.
    void Load(std::string_view text, const std::string& fileName);
    // The price of a full product id, absent when the list has none.
    std::optional<Price> Find(const std::string& productId) const;
    std::size_t size() const { return prices_.size(); }

private:
    std::map<std::string, Price, std::less<>> prices_;
};

}  // namespace Zelkor::InAppPurchase
