/*
 * Runs the store layer against a sandbox store, a real saved-state file and real shop and engine
 * objects, all inside one test process. A test builds the objects it needs, then grants a product
 * directly, buys through the sandbox, or restores from a receipts file. It then compares ownership
 * and coins in memory, the state read back from disk, the announcements heard and the errors
 * queued. Much of this lives in static members shared by the whole process, so the fixture clears
 * them before and after each test. Delayed work advances only when a test runs frames, so waiting
 * is simulated by stepping the runtime.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "economy/IAP.h"
#include "gameplay/GameEngine.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/SandboxBilling.h"
#include "reporting/BI.h"
#include "social/FakeChallengersManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

namespace StoreTests {

using Outcome = Platform::BillingService::Outcome;
using Product::GameShop;
using Product::InAppPurchase::GameIAP;
using Result = Zelkor::InAppPurchase::IAP::PurchaseResult;
using Zelkor::GameState;
using Zelkor::GameStateManager;
using Zelkor::InAppPurchase::IAP;
using Zelkor::Reporting::BI;

const std::string kPrefix = "com.zelkor.mirkzal.";

// Turns a suffix into the full product id, so "laser" becomes "com.zelkor.mirkzal.laser". Shop and
// starter pack lists hold suffixes, while grants, purchases and ownership use full ids.
std::string Id(const std::string& suffix) { return kPrefix + suffix; }

// A player with a saved state in a temporary folder, a shop of three weapons and two
// suits, and the store layer over a sandbox store keeping its receipts there. What the
// store announces is recorded.
class StoreWorld : public ::testing::Test {
protected:
    // Ownership, purchase flags and the event queue are static, so leftovers from an earlier test
    // would show up here unless they are cleared first. The data paths are set before the state is
    // created, so saves land in the temporary folder.
    StoreWorld() {
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        GameStateManager::Reset();
        GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
        BI::Reset();
        GameState::OwnedWeapons.clear();
        GameState::OwnedSuits.clear();
        IAP::waitingForResponse = false;
        IAP::isRestoringTransactions = false;
        IAP::approvedPurchases.clear();
        state = GameState::Create();
        state->Version = "test";
        state->Coins = 1000;
        // The event's address is stored next to its token, because a token can be removed only
        // from the event that issued it.
        tokens_.push_back({&IAP::OnPurchaseEnded, IAP::OnPurchaseEnded.Add(
                                                      [this](const std::string& id, Result r) {
                                                          ended.push_back({id, r});
                                                      })});
        weaponEvents_ = GameIAP::OnWeaponPurchased.Add(
            [this](const std::string& id) { heard.push_back("weapon " + id); });
        suitEvents_ = GameIAP::OnSuitPurchased.Add(
            [this](const std::string& id) { heard.push_back("suit " + id); });
        doubleEvents_ = GameIAP::OnDoubleGemsPurchased.Add([this] { heard.push_back("double"); });
        gemsEvents_ = GameIAP::OnGemsPurchased.Add(
            [this](std::uint32_t coins) { heard.push_back("gems " + std::to_string(coins)); });
        packEvents_ = GameIAP::OnStarterPackPurchased.Add([this] { heard.push_back("pack"); });
    }
    // The handlers capture this, so they must be removed before the fixture goes away; the events
    // are static and would otherwise call into a destroyed object. The log echo goes back to the
    // value saved in the constructor.
    ~StoreWorld() override {
        for (auto& [event, token] : tokens_) event->Remove(token);
        GameIAP::OnWeaponPurchased.Remove(weaponEvents_);
        GameIAP::OnSuitPurchased.Remove(suitEvents_);
        GameIAP::OnDoubleGemsPurchased.Remove(doubleEvents_);
        GameIAP::OnGemsPurchased.Remove(gemsEvents_);
        GameIAP::OnStarterPackPurchased.Remove(packEvents_);
        GameState::instance.reset();
        GameState::OwnedWeapons.clear();
        GameState::OwnedSuits.clear();
        IAP::waitingForResponse = false;
        IAP::approvedPurchases.clear();
        BI::Reset();
        GameStateManager::Reset();
        Platform::Log::SetEcho(echo_);
    }

    // The object stays inactive until its lists are filled, so activation finds a complete shop.
    // Tests may call this late, after frames have run, to imitate a shop that arrives after the
    // store.
    void MakeShop() {
        Platform::GameObject* object = Platform::GameObject::Create("Shop");
        object->SetActive(false);
        auto& shop = object->AddComponent<GameShop>();
        shop.weaponsAsset.clear();
        shop.suitsAsset.clear();
        shop.shopAsset.clear();
        for (const char* suffix : {"normal", "laser", "bomb"}) {
            GameShop::WeaponConfig weapon;
            weapon.comZelkorGame = suffix;
            weapon.displayName = std::string("The ") + suffix;
            shop.weapons.push_back(weapon);
        }
        for (const char* suffix : {"suitnormal", "suitgold"}) {
            GameShop::SuitConfig suit;
            suit.comZelkorGame = suffix;
            shop.suits.push_back(suit);
        }
        object->SetActive(true);
    }
    // The store layer; with `billing` over a sandbox store in the temporary folder.
    GameIAP& MakeStore(bool billing = true) {
        // Each call adds another store object and points iap at the newest one. The pack is 500
        // coins, two weapons and one suit, which are the numbers the grant tests count on.
        Platform::GameObject* object = Platform::GameObject::Create("Store");
        iap = &object->AddComponent<GameIAP>();
        iap->STARTER_PACK_COINS = 500;
        iap->STARTER_PACK_GUNS_COMZELKORGAME = {"laser", "bomb"};
        iap->STARTER_PACK_SUITS_COMZELKORGAME = {"suitgold"};
        if (billing) {
            auto store = std::make_unique<Platform::SandboxBilling>(ReceiptsFile());
            // The raw pointer is taken before the move, since store is empty afterwards. The store
            // layer owns the sandbox from then on, and tests use the pointer only to answer
            // purchases and look at receipts.
            sandbox = store.get();
            iap->SetBilling(std::move(store));
        }
        return *iap;
    }
    // The game engine, so grants are announced (no frame runs while it exists).
    void MakeEngine() {
        Platform::GameObject* object = Platform::GameObject::Create("Engine");
        object->SetActive(false);
        object->AddComponent<Product::FakeChallengersManager>();
        object->AddComponent<Product::GameEngine>();
        object->SetActive(true);
    }
    std::filesystem::path ReceiptsFile() const { return dir / "purchases.json"; }
    // The stream is a temporary, so the file is flushed and closed when this statement ends and a
    // store made next can read it whole.
    void WriteReceipts(const std::string& json) const { std::ofstream(ReceiptsFile()) << json; }

    // The state as saved.
    std::shared_ptr<GameState> Saved() const {
        // Reads the file afresh on each call and gives null when there is none, which tests use as
        // proof that nothing was saved.
        std::ifstream file(GameStateManager::path(), std::ios::binary);
        if (!file) return nullptr;
        return GameState::Deserialize(file);
    }
    // Collects the error texts of the queued events named "ERROR" plus the suffix, in queue order.
    // For example "GrantProduct" picks events called "ERRORGrantProduct".
    static std::vector<std::string> Errors(const std::string& suffix) {
        std::vector<std::string> texts;
        for (const auto& record : BI::eventsQueue) {
            if (record->Get("event").ToString() == "ERROR" + suffix) {
                texts.push_back(record->Get("error").ToString());
            }
        }
        return texts;
    }
    // Steps the runtime in frames of a sixtieth of a second without really waiting, so 1.5 seconds
    // is about 90 frames.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) runtime.Frame(1.0 / 60);
    }

    // Equality is defaulted so that a whole list of outcomes can be compared at once, order
    // included.
    struct Ended {
        std::string id;
        Result result;
        bool operator==(const Ended&) const = default;
    };

    // Declared first and so destroyed last: the folder outlives the runtime and the state declared
    // after it.
    TestSupport::TempDir dir;
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state;
    GameIAP* iap = nullptr;
    Platform::SandboxBilling* sandbox = nullptr;
    std::vector<Ended> ended;
    std::vector<std::string> heard;

private:
    bool echo_ = true;
    std::vector<std::pair<Platform::Event<const std::string&, Result>*, Platform::EventToken>>
        tokens_;
    Platform::EventToken weaponEvents_ = 0, suitEvents_ = 0, doubleEvents_ = 0, gemsEvents_ = 0,
                         packEvents_ = 0;
};

// Granting what the store sold.

TEST_F(StoreWorld, AStarterPackPaysAHundredPerOwnedItemAndEquipsTheLastNewOnes) {
    MakeShop();
    MakeStore();
    MakeEngine();
    GameState::OwnedWeapons.insert(Id("bomb"));  // the pack's second weapon
    state->CurrentWeapon = Id("normal");
    const std::uint32_t before = state->Coins;

    // The bomb is already owned, so it pays 100 coins on top of the pack's 500, taking 1000 to
    // 1600. The laser is equipped although the bomb comes later in the list, because the bomb was
    // not new.
    iap->GrantProduct(Id("starterpack"));

    EXPECT_EQ(state->Coins, before + 500 + 100);
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
    EXPECT_EQ(state->CurrentWeapon, Id("laser")) << "the last weapon that was new";
    EXPECT_TRUE(GameState::OwnedSuits.contains(Id("suitgold")));
    EXPECT_EQ(state->CurrentSuit, Id("suitgold"));
    EXPECT_EQ(state->StarterPackTimeout, -1);
    // The coins are announced as one sum, then the pack. The weapon and suit inside it are not
    // announced one by one.
    EXPECT_EQ(heard, (std::vector<std::string>{"gems 600", "pack"}));
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->Coins, before + 600);
    EXPECT_DOUBLE_EQ(Saved()->StarterPackTimeout, -1);
}

TEST_F(StoreWorld, DoubleGemsTwiceStaysOnAndIsAnnouncedTwice) {
    MakeShop();
    MakeStore();
    MakeEngine();
    iap->GrantProduct(Id("doublecoins"));
    // A second grant of something already switched on must still be announced, and the flag must
    // not toggle back.
    iap->GrantProduct(Id("doublecoins"));
    EXPECT_TRUE(state->DoubleCoins);
    EXPECT_EQ(heard, (std::vector<std::string>{"double", "double"}));
    ASSERT_NE(Saved(), nullptr);
    EXPECT_TRUE(Saved()->DoubleCoins);
}

TEST_F(StoreWorld, WithoutAGameEngineItemsAreOwnedAndSavedSilently) {
    MakeShop();
    MakeStore();
    iap->GrantProduct(Id("laser"));
    iap->GrantProduct(Id("suitgold"));
    // 1000 coins at the start plus 40 gives 1040, in memory and in the file.
    GameIAP::GrantCoins(40);
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
    EXPECT_TRUE(GameState::OwnedSuits.contains(Id("suitgold")));
    EXPECT_EQ(state->Coins, 1040u);
    EXPECT_NE(state->CurrentWeapon, Id("laser")) << "a bought item is not equipped here";
    EXPECT_TRUE(heard.empty());
    const auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Coins, 1040u);
    // Ownership is static in memory but is saved as a list inside the state, so the file has to be
    // searched for the id.
    EXPECT_NE(std::find(saved->_OwnedWeapons.begin(), saved->_OwnedWeapons.end(), Id("laser")),
              saved->_OwnedWeapons.end());
}

TEST_F(StoreWorld, WithAGameEngineItemsAreAnnounced) {
    MakeShop();
    MakeStore();
    // The engine is what separates this from the silent case above: the same two grants are now
    // heard, in the order they were made.
    MakeEngine();
    iap->GrantProduct(Id("laser"));
    iap->GrantProduct(Id("suitgold"));
    EXPECT_EQ(heard, (std::vector<std::string>{"weapon " + Id("laser"), "suit " + Id("suitgold")}));
}

TEST_F(StoreWorld, AnUnknownProductIsReportedAndChangesNothing) {
    MakeShop();
    MakeStore();
    // With state and shop both present the answer is known at once, so the error is queued without
    // running a frame.
    iap->GrantProduct(Id("rocket"));
    EXPECT_EQ(Errors("ProductNotFound"), (std::vector<std::string>{Id("rocket")}));
    EXPECT_EQ(state->Coins, 1000u);
    EXPECT_TRUE(GameState::OwnedWeapons.empty());
    EXPECT_EQ(Saved(), nullptr) << "nothing saved";
}

// A grant waits a few seconds for the state and the shop, then gives up and reports the
// product; it used to try again every second for ever.
TEST_F(StoreWorld, AGrantWithoutTheShopIsGivenUpAfterAFewTriesAndReported) {
    MakeStore();  // no shop
    iap->GrantProduct(Id("laser"));
    // Stops 1.5 seconds short of the full waiting time, and the next 2 seconds carry it about half
    // a second past. The margins keep the check clear of the exact frame on which the last try
    // falls.
    Seconds(GameIAP::GRANT_TRIES * GameIAP::GRANT_RETRY_SECONDS - 1.5);
    EXPECT_TRUE(Errors("GrantProduct").empty()) << "still waiting";
    Seconds(2);
    EXPECT_EQ(Errors("GrantProduct"), (std::vector<std::string>{Id("laser")}));
    // More time passes to show that giving up is final: a retry still scheduled would queue a
    // second report.
    Seconds(5);
    EXPECT_EQ(Errors("GrantProduct").size(), 1u) << "no try after the last";
    EXPECT_TRUE(GameState::OwnedWeapons.empty());
}

TEST_F(StoreWorld, AGrantWaitingForTheShopGoesThroughWhenItComes) {
    MakeStore();
    iap->GrantProduct(Id("laser"));
    Seconds(1.5);
    // The shop arrives between tries. The grant is not requested again, so the pending one has to
    // succeed by itself within the next 1.5 seconds.
    MakeShop();
    Seconds(1.5);
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
    EXPECT_TRUE(Errors("GrantProduct").empty());
}

// Purchases over the sandbox store.

TEST_F(StoreWorld, ABoughtWeaponIsGrantedKeptAsAReceiptAndMakesThePlayerARealBuyer) {
    MakeShop();
    MakeStore();
    // Starting from Buyer makes the later RealBuyer a result of the confirmed purchase.
    state->ShopEngagement = GameState::ShopEngagementType::Buyer;
    IAP::Purchase(Id("laser"));
    EXPECT_TRUE(IAP::waitingForResponse);
    // Asserted because Confirm below acts on the pending purchase; without one the rest of the
    // test would mean nothing.
    ASSERT_EQ(sandbox->PendingProduct(), Id("laser"));
    EXPECT_TRUE(ended.empty()) << "open until the player answers";

    sandbox->Confirm();
    EXPECT_FALSE(IAP::waitingForResponse);
    EXPECT_EQ(ended, (std::vector<Ended>{{Id("laser"), Result::Completed}}));
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
    EXPECT_TRUE(IAP::IsOwned(Id("laser")));
    EXPECT_TRUE(IAP::approvedPurchases.contains(Id("laser")));
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::RealBuyer);
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->ShopEngagement, GameState::ShopEngagementType::RealBuyer);
    // The receipt is on disk: a new store over the same folder knows it.
    EXPECT_TRUE(Platform::SandboxBilling(ReceiptsFile()).IsOwned(Id("laser")));
}

TEST_F(StoreWorld, CancelledFailedAndBusyPurchasesChangeNothing) {
    MakeShop();
    MakeStore();
    IAP::Purchase(Id("laser"));
    IAP::Purchase(Id("bomb"));  // while the first is open
    // The laser purchase stays open through the bomb attempt, which is turned away without
    // disturbing it. Cancelling therefore ends the laser purchase.
    sandbox->Cancel();
    // The failure is set before the purchase starts and comes out when the player confirms.
    // Declined and Unreachable both reach the game as Failed.
    sandbox->FailNextPurchase(Outcome::Declined);
    IAP::Purchase(Id("laser"));
    sandbox->Confirm();
    sandbox->FailNextPurchase(Outcome::Unreachable);
    IAP::Purchase(Id("suitgold"));
    sandbox->Confirm();

    // The bomb comes first although it was asked for second, because it was refused on the spot
    // while the laser was still waiting for an answer.
    EXPECT_EQ(ended, (std::vector<Ended>{{Id("bomb"), Result::Unavailable},
                                          {Id("laser"), Result::Cancelled},
                                          {Id("laser"), Result::Failed},
                                          {Id("suitgold"), Result::Failed}}));
    EXPECT_TRUE(GameState::OwnedWeapons.empty());
    EXPECT_TRUE(GameState::OwnedSuits.empty());
    EXPECT_TRUE(sandbox->Receipts().empty());
    EXPECT_NE(state->ShopEngagement, GameState::ShopEngagementType::RealBuyer);
    EXPECT_FALSE(IAP::waitingForResponse);
    EXPECT_EQ(Saved(), nullptr);
}

TEST_F(StoreWorld, WithoutBillingNothingIsForSaleOrOwned) {
    MakeShop();
    MakeStore(false);
    // A receipt is on disk on purpose. That the laser is still not owned then follows from having
    // no billing, not from having no receipt.
    WriteReceipts(R"({"receipts": ["com.zelkor.mirkzal.laser"]})");
    EXPECT_FALSE(IAP::IsAvailable());
    IAP::Purchase(Id("laser"));
    // Even with no store to ask, the purchase ends with an announced result, so a listener waiting
    // for the end is not left hanging.
    EXPECT_EQ(ended, (std::vector<Ended>{{Id("laser"), Result::Unavailable}}));
    EXPECT_FALSE(IAP::IsOwned(Id("laser")));
    EXPECT_EQ(IAP::GetLocalizedPriceString(Id("laser")), std::nullopt);
    EXPECT_EQ(IAP::RestoreReceipts(), 0u);
    EXPECT_TRUE(GameState::OwnedWeapons.empty());
}

TEST_F(StoreWorld, ItemsAndUpgradesKeepReceiptsAndCoinPacksDoNot) {
    MakeShop();
    MakeStore();
    // All three products have a price in this table, yet only the coin pack is consumable, so
    // being listed does not decide it. An id found nowhere counts as kept.
    Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD = {
        {Id("doublecoins"), 2.99f}, {Id("starterpack"), 4.99f}, {Id("gems500"), 0.99f}};
    for (const char* kept : {"laser", "suitgold", "doublecoins", "starterpack", "unknown"}) {
        EXPECT_FALSE(iap->IsConsumable(Id(kept))) << kept;
    }
    EXPECT_TRUE(iap->IsConsumable(Id("gems500")));
    // The table is static and the fixture does not reset it, so it is emptied here to keep it out
    // of later tests.
    Zelkor::InAppPurchase::Shop::additionalIAPPricesInUSD.clear();
}

// Restoring.

TEST_F(StoreWorld, ARestoreBringsBackEveryReceiptAndCountsWhatCameBack) {
    MakeShop();
    // The receipts are written before the store is made over them. Four name products that still
    // exist and the fifth names one that no list here contains.
    WriteReceipts(R"({"receipts": ["com.zelkor.mirkzal.laser", "com.zelkor.mirkzal.suitgold",
                                    "com.zelkor.mirkzal.doublecoins", "com.zelkor.mirkzal.starterpack",
                                    "com.zelkor.mirkzal.retired"]})");
    MakeStore();
    // An owned pack weapon would earn 100 coins in a fresh grant. Unchanged coins after the
    // restore show that neither this nor the pack's 500 is paid.
    GameState::OwnedWeapons.insert(Id("bomb"));
    const std::uint32_t coins = state->Coins;

    EXPECT_EQ(IAP::RestoreReceipts(), 4u) << "the retired product is nothing to show";
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
    EXPECT_TRUE(GameState::OwnedSuits.contains(Id("suitgold")));
    EXPECT_TRUE(state->DoubleCoins);
    EXPECT_EQ(state->StarterPackTimeout, -1);
    EXPECT_EQ(state->Coins, coins) << "a restored pack pays no coins again";
    EXPECT_FALSE(IAP::isRestoringTransactions);
    const auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->DoubleCoins);

    // The count covers only what was missing before the call, so repeating the restore with the
    // same receipts gives zero.
    EXPECT_EQ(IAP::RestoreReceipts(), 0u) << "all there already";
}

// A restore only ever adds: a store without a double-gems receipt used to switch a
// player's double gems off.
TEST_F(StoreWorld, ARestoreNeverTakesDoubleGemsAway) {
    MakeShop();
    MakeStore();
    state->DoubleCoins = true;
    // The sandbox holds no receipt for double coins, so both the update and the restore find
    // nothing to support the flag and must leave it on.
    iap->UpdatePurchasesInState();
    IAP::RestoreReceipts();
    EXPECT_TRUE(state->DoubleCoins);

    // The same must hold for a store with no billing at all, where no receipts can be asked for.
    GameIAP& offline = MakeStore(false);
    offline.UpdatePurchasesInState();
    EXPECT_TRUE(state->DoubleCoins);
}

TEST_F(StoreWorld, TheFirstFrameWithStateAndShopGrantsLostPurchasesOfAStoredState) {
    WriteReceipts(R"({"receipts": ["com.zelkor.mirkzal.laser"]})");
    MakeStore();
    // Frames run with a state but no shop, and the receipt must wait instead of being dropped.
    // Once the shop exists, a few more frames are enough, with no call to restore.
    Seconds(0.1);
    EXPECT_TRUE(GameState::OwnedWeapons.empty()) << "no shop yet";
    MakeShop();
    Seconds(0.1);
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
}

TEST_F(StoreWorld, ANewPlayerGetsEarlierPurchasesOnlyByRestoring) {
    WriteReceipts(R"({"receipts": ["com.zelkor.mirkzal.laser"]})");
    // The flag has to be cleared before any frame runs with both state and shop present, or the
    // receipt would be granted at the start.
    MakeStore().grantReceiptsAtStart = false;
    MakeShop();
    Seconds(0.1);
    EXPECT_TRUE(GameState::OwnedWeapons.empty());
    // The explicit restore ignores that flag and counts the laser as the one item brought back.
    EXPECT_EQ(IAP::RestoreReceipts(), 1u);
    EXPECT_TRUE(GameState::OwnedWeapons.contains(Id("laser")));
}

TEST_F(StoreWorld, PricesComeFromTheStoresListForThePlayersLocale) {
    MakeShop();
    MakeStore();
    // The list names the product by suffix and the lookup uses the full id. A product without an
    // entry gives no price string at all, so callers must handle an empty optional.
    iap->prices.Load(R"({"prices": [{"product": "laser", "amount": 0.99, "currency": "XYZ"}]})",
                     "prices.json");
    EXPECT_EQ(IAP::GetLocalizedPriceString(Id("laser")), "0.99 XYZ");
    EXPECT_EQ(IAP::GetLocalizedPriceString(Id("bomb")), std::nullopt);
}

TEST_F(StoreWorld, TheStarterPackFileFillsThePackOrNamesWhatIsWrong) {
    GameIAP& store = MakeStore();
    store.LoadStarterPack(R"({"STARTER_PACK_COINS": 250, "STARTER_PACK_GUNS_COMZELKORGAME": ["a"],
                              "STARTER_PACK_SUITS_COMZELKORGAME": []})",
                          "pack.json");
    // MakeStore had set 500 coins, two weapons and a suit, so these values show that a load
    // replaces the old pack and does not add to it. Empty lists are accepted.
    EXPECT_EQ(store.STARTER_PACK_COINS, 250u);
    EXPECT_EQ(store.STARTER_PACK_GUNS_COMZELKORGAME, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(store.STARTER_PACK_SUITS_COMZELKORGAME.empty());

    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule: a negative amount, a repeated entry, a full id where a suffix
    // belongs, a missing field and an unknown field.
    const Case cases[] = {
        {R"({"STARTER_PACK_COINS": -1, "STARTER_PACK_GUNS_COMZELKORGAME": [],
             "STARTER_PACK_SUITS_COMZELKORGAME": []})",
         "pack.json: STARTER_PACK_COINS: must not be negative"},
        {R"({"STARTER_PACK_COINS": 1, "STARTER_PACK_GUNS_COMZELKORGAME": ["a", "a"],
             "STARTER_PACK_SUITS_COMZELKORGAME": []})",
         "pack.json: STARTER_PACK_GUNS_COMZELKORGAME[1]: \"a\" is listed twice"},
        {R"({"STARTER_PACK_COINS": 1, "STARTER_PACK_GUNS_COMZELKORGAME": [],
             "STARTER_PACK_SUITS_COMZELKORGAME": ["com.zelkor.mirkzal.suitgold"]})",
         "pack.json: STARTER_PACK_SUITS_COMZELKORGAME[0]: \"com.zelkor.mirkzal.suitgold\" is a "
         "full product id"},
        {R"({"STARTER_PACK_COINS": 1, "STARTER_PACK_GUNS_COMZELKORGAME": []})",
         "STARTER_PACK_SUITS_COMZELKORGAME"},
        {R"({"STARTER_PACK_COINS": 1, "STARTER_PACK_GUNS_COMZELKORGAME": [],
             "STARTER_PACK_SUITS_COMZELKORGAME": [], "extra": 1})",
         "extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            store.LoadStarterPack(c.text, "pack.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // In four of the five cases the coins value 1 is valid by itself, so finding 250 shows
        // that a fault in another field keeps the whole file out, not just the bad part.
        EXPECT_EQ(store.STARTER_PACK_COINS, 250u) << "left as it was";
        EXPECT_EQ(store.STARTER_PACK_GUNS_COMZELKORGAME, (std::vector<std::string>{"a"}));
    }
}

}  // namespace StoreTests
