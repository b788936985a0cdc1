// The ads manager's scene values, read strictly.
#include <gtest/gtest.h>

#include <string>

#include "content/AdsValues.h"
#include "platform/core/Exceptions.h"

using Content::AdsValues;

// Both ways into the reader are covered: LoadAsset for the asset and Read for text given inline,
// where a refusal has to arrive as a FormatException.
TEST(AdsValues, TheBuiltInFileNamesTheNetworkAndBadValuesAreNamed) {
    using Provider = Zelkor::Advertising::Ads::Provider;
    const AdsValues builtIn = AdsValues::LoadAsset();
    // The loop takes pointers, so the three lists are checked in place without copies. ASSERT_EQ
    // leaves the test on a wrong size, before an empty list could be indexed.
    for (const auto* list : {&builtIn.staticAdProviders, &builtIn.rewardedVideoProviders,
                             &builtIn.offerWallProviders}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ((*list)[0].provider, Provider::Supersonic);
    }
    EXPECT_EQ(builtIn.placementChance.size(), 2u);

    // This fragment has no outer braces; the first two cases add them, which keeps placementChance
    // their one fault.
    const char* lists = R"("staticAdProviders": [], "rewardedVideoProviders": [], "offerWallProviders": [])";
    struct Case {
        std::string text;
        const char* named;
    };
    // Each text carries a single fault: an unaccepted placement, a chance of 2, the provider
    // spelled in lower case, and offerWallProviders left out.
    const Case cases[] = {
        {std::string("{") + lists + R"(, "placementChance": [{"placement": "Menu", "chance": 1}]})",
         "placementChance[0].placement"},
        {std::string("{") + lists + R"(, "placementChance": [{"placement": "Exit", "chance": 2}]})",
         "placementChance[0].chance"},
        {R"({"staticAdProviders": [{"provider": "supersonic", "chance": 1}], "rewardedVideoProviders": [],
             "offerWallProviders": [], "placementChance": []})",
         "staticAdProviders[0].provider"},
        {R"({"staticAdProviders": [], "rewardedVideoProviders": [], "placementChance": []})",
         "offerWallProviders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AdsValues::Read(c.text, "scene/ads.json");
            // ADD_FAILURE records the failure without leaving the test, so later cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("scene/ads.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}
