// The sandbox store: open purchases answered by the sheet's buttons, receipts kept in a
// file before a purchase is reported, failures on demand, and damaged receipt files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/services/SandboxBilling.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

using Platform::BillingService;
using Platform::SandboxBilling;
using BillingOutcome = BillingService::Outcome;

namespace {

constexpr const char* kSword = "com.zelkor.mirkzal.sword";
constexpr const char* kCoins = "com.zelkor.mirkzal.coins100";

struct Answer {
    std::string productId;
    BillingOutcome outcome;
    bool receiptKept;  // the file held the receipt when the answer came
};

class SandboxBillingTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "purchases.json"; }

    // Starts a purchase whose answer is recorded, with whether the file had its receipt.
    void Buy(SandboxBilling& store, const std::string& id, bool consumable = false) {
        // The callback holds this fixture and may run inside Purchase() itself, as it does when
        // the store is busy, or later when the sheet is answered.
        store.Purchase(id, consumable, [this](const std::string& product, BillingOutcome outcome) {
            // A second store is opened on the same file inside the callback. Ownership is thus
            // read from disk at the moment of the answer, not from the memory of the store under
            // test.
            bool kept = SandboxBilling(File()).IsOwned(product);
            answers_.push_back({product, outcome, kept});
        });
    }

    void WriteFile(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }

    TestSupport::TempDir dir_;
    std::vector<Answer> answers_;
};

TEST_F(SandboxBillingTest, ABoughtItemIsKeptBeforeItIsReportedAndOwnedAfterARestart) {
    {
        SandboxBilling store(File());
        Buy(store, kSword);
        ASSERT_EQ(store.PendingProduct(), std::optional<std::string>(kSword));
        EXPECT_TRUE(answers_.empty()) << "a purchase waits for the sheet";
        // Confirm() runs the callback before it returns, so no update call is needed before the
        // answer is checked.
        store.Confirm();
        ASSERT_EQ(answers_.size(), 1u);
        EXPECT_EQ(answers_[0].outcome, BillingOutcome::Completed);
        EXPECT_TRUE(answers_[0].receiptKept) << "the receipt is written before the grant";
        EXPECT_FALSE(store.PendingProduct());
        EXPECT_TRUE(store.IsOwned(kSword));
    }
    SandboxBilling again(File());
    EXPECT_TRUE(again.IsOwned(kSword));
    EXPECT_EQ(again.Receipts(), std::vector<std::string>{kSword});
}

TEST_F(SandboxBillingTest, ConsumablesCancelsAndFailuresLeaveNoReceipt) {
    SandboxBilling store(File());
    // A consumable completes without leaving a receipt. That is why the file still does not exist
    // after four purchases, one of them successful.
    Buy(store, kCoins, /*consumable=*/true);
    store.Confirm();
    Buy(store, kSword);
    store.Cancel();
    // The failure is set before the purchase it should hit and is used up by it, so each failing
    // purchase needs its own call.
    store.FailNextPurchase(BillingOutcome::Declined);
    Buy(store, kSword);
    store.Confirm();
    store.FailNextPurchase(BillingOutcome::Unreachable);
    Buy(store, kSword);
    store.Confirm();
    ASSERT_EQ(answers_.size(), 4u);
    EXPECT_EQ(answers_[0].outcome, BillingOutcome::Completed);
    EXPECT_EQ(answers_[1].outcome, BillingOutcome::Cancelled);
    EXPECT_EQ(answers_[2].outcome, BillingOutcome::Declined);
    EXPECT_EQ(answers_[3].outcome, BillingOutcome::Unreachable);
    EXPECT_TRUE(store.Receipts().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The failure is for one purchase only.
    Buy(store, kSword);
    store.Confirm();
    EXPECT_EQ(answers_.back().outcome, BillingOutcome::Completed);
    // Cancelled is the answer of the sheet's own button. Asking for it as a failure is refused
    // with an exception.
    EXPECT_THROW(store.FailNextPurchase(BillingOutcome::Cancelled), Platform::NotSupportedException);
}

TEST_F(SandboxBillingTest, ASecondPurchaseWhileOneIsOpenIsBusyAndTheFirstStaysOpen) {
    SandboxBilling store(File());
    Buy(store, kSword);
    Buy(store, kCoins, true);
    // Only the second request is answered, and at once. The sword's callback is still waiting for
    // the sheet, so there is one answer and not two.
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].outcome, BillingOutcome::Busy);
    EXPECT_EQ(store.PendingProduct(), std::optional<std::string>(kSword));
}

TEST_F(SandboxBillingTest, AReceiptThatCannotBeWrittenFailsThePurchase) {
    SandboxBilling store(File());
    // The observer is called during an atomic write; throwing from it makes the receipt's write
    // fail as a full disk would.
    Platform::Storage::SetAtomicWriteObserver([](Platform::Storage::AtomicWriteStep) {
        throw Platform::IOException("disk full");
    });
    Buy(store, kSword);
    store.Confirm();
    // The observer is shared by all users of Storage, so it is cleared before the checks: a failed
    // ASSERT leaves the test at once and would otherwise leave it in place for later tests.
    Platform::Storage::SetAtomicWriteObserver({});
    ASSERT_EQ(answers_.size(), 1u);
    // Without a receipt on disk the purchase must not count as completed, so the caller has
    // nothing to grant.
    EXPECT_EQ(answers_[0].outcome, BillingOutcome::Unreachable);
    EXPECT_FALSE(store.IsOwned(kSword));
}

TEST_F(SandboxBillingTest, ADamagedFileIsKeptAsideAndNotOverwritten) {
    // The damage ranges from broken syntax and wrong types to an empty product id, an extra member
    // and a file one byte over the limit.
    const std::vector<std::string> damaged = {
        "{not json", "[]", R"({"receipts": "x"})", R"({"receipts": [1]})",
        R"({"receipts": [""]})", R"({"receipts": [], "more": 1})",
        std::string(SandboxBilling::kMaxFileBytes + 1, ' ')};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 30));
        WriteFile(text);
        SandboxBilling store(File());
        EXPECT_TRUE(store.Receipts().empty());
        ASSERT_TRUE(store.KeptAside());
        std::ifstream in(*store.KeptAside(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        Buy(store, kSword);
        store.Confirm();
        // Answers pile up over the rounds, so the latest one is taken from the end.
        EXPECT_EQ(answers_.back().outcome, BillingOutcome::Completed);
        EXPECT_TRUE(SandboxBilling(File()).IsOwned(kSword));
        // The next round starts without this round's kept file. The receipts file itself is simply
        // overwritten by WriteFile().
        std::filesystem::remove(*store.KeptAside());
    }
}

}  // namespace
