/*
 * Feeds JSON price lists to StorePrices and checks the lookups that follow. One test loads a good
 * list and finds its entries by full product id; the other loads a series of bad lists over a good
 * one. Each bad list must raise a FormatException whose text points at the fault, while the entry
 * loaded earlier stays in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/StorePrices.h"
#include "platform/core/Exceptions.h"

namespace StorePricesTests {

using Zelkor::InAppPurchase::StorePrices;

TEST(StorePrices, ProductsByFullIdOrSuffixAreKeptByFullId) {
    StorePrices prices;
    // The first entry uses the bare suffix and the second a full id. Both end up under the
    // com.zelkor.mirkzal. prefix, so the suffix "laser" alone finds nothing.
    prices.Load(R"({"prices": [{"product": "laser", "amount": 0.99, "currency": "USD"},
                               {"product": "com.zelkor.mirkzal.bomb", "amount": 3, "currency": "EUR"}]})",
                "store/prices.json");
    ASSERT_EQ(prices.size(), 2u);
    ASSERT_TRUE(prices.Find("com.zelkor.mirkzal.laser"));
    EXPECT_DOUBLE_EQ(prices.Find("com.zelkor.mirkzal.laser")->amount, 0.99);
    EXPECT_EQ(prices.Find("com.zelkor.mirkzal.laser")->currency, "USD");
    EXPECT_EQ(prices.Find("com.zelkor.mirkzal.bomb")->currency, "EUR");
    EXPECT_FALSE(prices.Find("laser")) << "looked up by full id";
    EXPECT_FALSE(prices.Find("com.zelkor.mirkzal.rocket"));
}

TEST(StorePrices, ABadListNamesTheFileAndFieldAndKeepsTheOldOne) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Each message is searched for inside the exception text, so a case may pin the whole wording
    // or just the field name. The last input is one byte over the limit, 65537 spaces.
    const std::vector<Case> cases = {
        {R"({"prices": [{"product": "a", "amount": -1, "currency": "USD"}]})",
         "p.json: prices[0].amount: must not be negative"},
        {R"({"prices": [{"product": "a", "amount": "1", "currency": "USD"}]})",
         "p.json: prices[0].amount: expected a number"},
        {R"({"prices": [{"product": "a", "amount": 1, "currency": "usd"}]})",
         "p.json: prices[0].currency: \"usd\" is not a currency code"},
        {R"({"prices": [{"product": "a", "amount": 1, "currency": "USD"},
                        {"product": "com.zelkor.mirkzal.a", "amount": 2, "currency": "USD"}]})",
         "p.json: prices[1].product: \"com.zelkor.mirkzal.a\" has a price already"},
        {R"({"prices": [{"product": "", "amount": 1, "currency": "USD"}]})",
         "p.json: prices[0].product: must name a product"},
        {R"({"prices": [{"amount": 1, "currency": "USD"}]})", "p.json: prices[0]"},
        {R"({"prices": [{"product": "a", "amount": 1, "currency": "USD", "tax": 1}]})", "tax"},
        {R"({"price": []})", "price"},
        {R"([1])", "p.json: expected an object"},
        {"{", "p.json"},
        {std::string(StorePrices::kMaxBytes + 1, ' '), "p.json: is larger than the limit of 65536 bytes"},
    };
    StorePrices prices;
    // This single entry shows whether a failed load changed anything. The duplicate case matters
    // most, since its first entry is valid and must still not get in.
    prices.Load(R"({"prices": [{"product": "kept", "amount": 1, "currency": "USD"}]})", "p.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            prices.Load(c.text, "p.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(prices.size(), 1u);
        EXPECT_TRUE(prices.Find("com.zelkor.mirkzal.kept"));
    }
}

}  // namespace StorePricesTests
