/*
 * Reads the price list from JSON and looks prices up by full product id. Load checks the size, the
 * structure and then each entry, collecting the prices in a local map that replaces the kept one
 * only after the last entry has passed. Any failure on the way therefore leaves the earlier list
 * in force. Unknown keys are refused as well as missing ones.
 */
#include "economy/StorePrices.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "economy/IAPConfig.h"
#include "platform/render/RenderJson.h"

namespace Zelkor::InAppPurchase {

using Platform::RenderJson;

namespace {

// Gives both spellings of a product one key: "x" becomes the prefix followed by "x", while an id
// that already starts with the prefix stays as it is.
std::string FullId(const std::string& product) {
    if (product.starts_with(IAPConfig::NAMESPACE_PREFIX)) return product;
    return std::string(IAPConfig::NAMESPACE_PREFIX) + product;
}

// Checks the form alone: "USD" passes, "usd" and "US" do not, and "ZZZ" passes although no list of
// known currencies is consulted.
bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

void StorePrices::Load(std::string_view text, const std::string& fileName) {
    const std::string where = fileName + ": ";
    // Checked before parsing, so an oversized text costs no parsing work. Exactly kMaxBytes is
    // still accepted.
    if (text.size() > kMaxBytes) {
        RenderJson::Fail(fileName, "is larger than the limit of " + std::to_string(kMaxBytes) +
                                       " bytes");
    }
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    RenderJson::CheckKeys(root, {"prices"}, where);
    const std::string listAt = RenderJson::Path(where, "prices");
    const nlohmann::json& list = RenderJson::Require(root, "prices", where);
    RenderJson::RequireArray(list, listAt);

    std::map<std::string, Price, std::less<>> loaded;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = RenderJson::Path(listAt, i);
        const nlohmann::json& entry = list[i];
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(entry, {"product", "amount", "currency"}, at);

        const std::string productAt = RenderJson::Path(at, "product");
        const std::string product =
            RenderJson::String(RenderJson::Require(entry, "product", at), productAt);
        // The bare prefix is refused like an empty name, as neither has a suffix to tell products
        // apart.
        if (product.empty() || product == IAPConfig::NAMESPACE_PREFIX) {
            RenderJson::Fail(productAt, "must name a product");
        }
        const std::string amountAt = RenderJson::Path(at, "amount");
        const nlohmann::json& amountJson = RenderJson::Require(entry, "amount", at);
        if (!amountJson.is_number()) RenderJson::Fail(amountAt, "expected a number");
        const double amount = amountJson.get<double>();
        // Zero is a valid amount; negative and non-finite ones are not.
        if (!std::isfinite(amount) || amount < 0) RenderJson::Fail(amountAt, "must not be negative");
        const std::string currencyAt = RenderJson::Path(at, "currency");
        const std::string currency =
            RenderJson::String(RenderJson::Require(entry, "currency", at), currencyAt);
        if (!IsCurrencyCode(currency)) {
            RenderJson::Fail(currencyAt, "\"" + currency +
                                             "\" is not a currency code (three capital letters, "
                                             "such as \"USD\")");
        }
        // Duplicates are found after FullId, so a product listed once by suffix and once by full
        // id counts as listed twice and fails the load.
        if (!loaded.emplace(FullId(product), Price{amount, currency}).second) {
            RenderJson::Fail(productAt, "\"" + product + "\" has a price already");
        }
    }
    prices_ = std::move(loaded);
}

std::optional<StorePrices::Price> StorePrices::Find(const std::string& productId) const {
    // Keys are full ids, so a bare suffix finds nothing here.
    const auto found = prices_.find(productId);
    if (found == prices_.end()) return std::nullopt;
    return found->second;
}

}  // namespace Zelkor::InAppPurchase
