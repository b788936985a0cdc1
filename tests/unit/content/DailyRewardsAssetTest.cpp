/*
 * Feeds the shipped daily rewards, whole or with one value changed, through the reader and looks
 * at the resulting error text and challenge. The fixture parses the shipped JSON once; tests copy
 * it, alter the copy and hand it to Failure, which serialises it again and turns a FormatException
 * into its message. Reward items are checked against the shop, so the catalogue is loaded before
 * any read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/DailyRewardsAsset.h"
#include "economy/GameDailyChallenge.h"
#include "economy/GameShop.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Assets.h"

namespace {

// A shop with the shipped catalogue and an inactive challenge to read into.
class DailyRewardsAssetTest : public ::testing::Test {
protected:
    DailyRewardsAssetTest() {
        Platform::GameObject* object = Platform::GameObject::Create("Managers");
        // Comes before the components are added, so neither of them ever joins an active object.
        object->SetActive(false);
        shop = &object->AddComponent<Product::GameShop>();
        shop->LoadCatalogueAssets();
        challenge = &object->AddComponent<Product::GameDailyChallenge>();
        shipped = nlohmann::json::parse(
            Platform::Assets::Read(Content::DailyRewardsAsset::ASSET));
    }
    // The failure's text for the shipped file with one change; empty when it loads.
    std::string Failure(const nlohmann::json& file) {
        // The name "daily.json" is just the label that messages start with; the content comes from
        // the dumped text.
        try {
            Content::DailyRewardsAsset::Read(file.dump(), "daily.json", *challenge, *shop);
        } catch (const Platform::FormatException& e) {
            return e.what();
        }
        return "";
    }

    // Declared first so that it exists before the constructor body creates the object. The two
    // pointers below do not own their components.
    Platform::Runtime runtime;
    Product::GameShop* shop = nullptr;
    Product::GameDailyChallenge* challenge = nullptr;
    nlohmann::json shipped;
};

}  // namespace

TEST_F(DailyRewardsAssetTest, TheShippedFileLoadsWithItsCycle) {
    ASSERT_EQ(Failure(shipped), "");
    EXPECT_EQ(challenge->_daysInCycle, 7);
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(challenge->miniRewardDays, (std::vector<int>{3, 5}));
    EXPECT_EQ(challenge->dailyCoinValue.size(), 7u);
    EXPECT_FALSE(challenge->miniRewards.empty());
    EXPECT_FALSE(challenge->grandRewards.empty());
}

TEST_F(DailyRewardsAssetTest, ABadFileIsRefusedNamingTheEntryAndChangesNothing) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    // 0 and 11 sit just outside the range 1 to 10. The shipped miniRewardDays are 3 and 5, so
    // replacing index 1 gives 3, 7 or 3, 3: day 7 is refused even in a cycle of 7, and the second
    // 3 is a duplicate.
    const Case cases[] = {
        {"/daysInCycle", 0, "daily.json: daysInCycle: must be 1 to 10"},
        {"/daysInCycle", 11, "daily.json: daysInCycle: must be 1 to 10"},
        {"/dailyCoinValue", nlohmann::json::array(), "daily.json: dailyCoinValue: needs the coins"},
        {"/miniRewards", nlohmann::json::array(), "daily.json: miniRewards: needs at least one"},
        {"/grandRewards", nlohmann::json::array(), "daily.json: grandRewards: needs at least one"},
        {"/miniRewardDays/1", 7, "daily.json: miniRewardDays[1]: must be a day of the cycle"},
        {"/miniRewardDays/1", 3, "daily.json: miniRewardDays[1]: day 3 is listed twice"},
        {"/grandRewards/0/item", "laser", "daily.json: grandRewards[0].item: the shop sells no weapon"},
        {"/miniRewards/1/rewardType", "Hat", "daily.json: miniRewards[1].rewardType: must be"},
        {"/dailyCoinValue/2/rewardImage", "gem", "no daily reward picture named \"gem\""},
        {"/dailyCoinValue/0/coinValue", -5, "dailyCoinValue[0].coinValue: must not be negative"},
        {"/miniRewards/0/extra", 1, "miniRewards[0].extra: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        nlohmann::json file = shipped;
        // Assigning through a pointer adds a key that is absent, which is how the "extra" field
        // gets in.
        file[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_NE(Failure(file).find(c.message), std::string::npos) << Failure(file);
        // Nothing has loaded successfully in this test, so a coin value here would be left from a
        // refused file. The 7 is the challenge's own default, and a stored 0 or 11 would show.
        EXPECT_TRUE(challenge->dailyCoinValue.empty());
        EXPECT_EQ(challenge->_daysInCycle, 7);
    }
    // Candidates that all weigh nothing could never be drawn.
    nlohmann::json weightless = shipped;
    // The list keeps its entries, so it passes the "at least one" rule and is refused for its
    // weights alone.
    for (auto& item : weightless["grandRewards"]) item["itemChance"] = 0;
    EXPECT_NE(Failure(weightless).find("grandRewards: needs a candidate with an itemChance above 0"),
              std::string::npos);
}
