// The store layer as the game sets it up at start: the settings choose whether there is
// a store and how its next purchase ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ServicesLaunch.h"
#include "content/GameServices.h"
#include "economy/GameIAP.h"
#include "economy/IAP.h"
#include "economy/ui/StoreSheet.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/SandboxBilling.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace StoreServicesTests {

using Result = Zelkor::InAppPurchase::IAP::PurchaseResult;
using Zelkor::InAppPurchase::IAP;

// Every row makes two purchases and compares the complete list of endings. A configured failure is
// used up by the first purchase: "declined" gives Failed, then Completed. With billing switched
// off the store object still exists, but both purchases end as Unavailable.
TEST(StoreServices, TheSettingsChooseTheStoreAndHowItsNextPurchaseEnds) {
    struct Case {
        const char* settings;
        bool available;
        // How two purchases in a row end.
        std::vector<Result> results;
    };
    const Case cases[] = {
        {"{}", true, {Result::Completed, Result::Completed}},
        {R"({"billing_sandbox_failure": "declined"})", true, {Result::Failed, Result::Completed}},
        {R"({"billing_sandbox_failure": "unreachable"})",
         true,
         {Result::Failed, Result::Completed}},
        {R"({"services": {"billing": false}})", false, {Result::Unavailable, Result::Unavailable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Built anew for each row, and kept until the end of the loop body because its data folder
        // is still read after the runtime has gone. Its destructor then restores the shared state
        // for the next row.
        AppTest::ServicesLaunch launch(c.settings);
        std::vector<Result> results;
        const auto token = IAP::OnPurchaseEnded.Add(
            [&](const std::string&, Result result) { results.push_back(result); });
        {
            Platform::Runtime runtime;
            ASSERT_TRUE(Content::GameServices::Start());
            ASSERT_NE(IAP::instance, nullptr);
            EXPECT_EQ(IAP::IsAvailable(), c.available);
            // The prices and the starter pack come from the assets either way.
            EXPECT_GT(IAP::instance->prices.size(), 0u);
            // The cast checks that the installed store is the game's own class, and gives access
            // to the starter pack amount.
            const auto* store = dynamic_cast<Product::InAppPurchase::GameIAP*>(IAP::instance);
            ASSERT_NE(store, nullptr);
            EXPECT_GT(store->STARTER_PACK_COINS, 0u);
            for (const char* product :
                 {"com.zelkor.mirkzal.doublecoins", "com.zelkor.mirkzal.suitgold"}) {
                IAP::Purchase(product);
                // A sandbox purchase waits for a confirmation, given here at once. Where there is
                // no sandbox the pointer is null, and the purchase has to end without one.
                if (Platform::SandboxBilling* sandbox = Product::UI::StoreSheet::Sandbox()) {
                    sandbox->Confirm();
                }
            }
        }
        IAP::OnPurchaseEnded.Remove(token);
        // This flag is static and outlives the runtime, so it is cleared to keep one row from
        // affecting the next.
        IAP::waitingForResponse = false;
        // Comparing whole lists checks order and number too, so a purchase that ended twice, or
        // not at all, would fail here.
        EXPECT_EQ(results, c.results);
        // The receipts file is looked for after the runtime is destroyed. It must exist for each
        // row with a store, including those whose first purchase failed, and must not exist when
        // billing is off.
        const bool kept =
            std::filesystem::exists(launch.data / Content::GameServices::kReceiptsFile);
        EXPECT_EQ(kept, c.available);
    }
}

}  // namespace StoreServicesTests
