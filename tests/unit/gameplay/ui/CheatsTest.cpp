/*
 * Plays series of taps into a Cheats component on a 1000 x 500 screen and checks what they change:
 * the game state, the component's progress counters and the queued BI events. The fixture gives
 * the state known starting values, Tap turns each region of a series into a screen position and
 * hands it to OnTap, and CheatTypes reads back from the queue which cheats reported. Screen size
 * and event queue are static, so they outlive the fixture and have to be set or reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/ui/product/Cheats.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "state/GameState.h"

using Product::Cheats;
using Zelkor::GameState;
using Zelkor::Reporting::BI;
using Region = Product::Cheats::Region;

namespace {

// Tap positions on a 1000 x 500 screen, one per region, and one that lies in none.
Platform::Vector2 At(Region region) {
    // y grows upwards here: the bottom region is tapped at 50 and the top one at 450. Each point
    // lies well inside its region, so only the fraction test below depends on exact borders.
    switch (region) {
        case Region::Left:
            return {100, 250};
        case Region::Right:
            return {900, 400};
        case Region::MiddleBottom:
            return {500, 50};
        case Region::MiddleTop:
            return {500, 450};
    }
    return {};
}
// x = 500 is in the middle band, but y = 250 lies between the bottom region (below 125) and the
// top one (above 375). It is also neither left of 200 nor right of 800.
const Platform::Vector2 kNowhere{500, 250};

class CheatsTest : public ::testing::Test {
protected:
    CheatsTest() {
        Platform::Screen::SetSize(1000, 500);
        BI::Reset();
        // Starting values that differ from what the cheats leave behind, so each effect shows:
        // Buyer becomes Stranger, 40 coins become 540, level 3 becomes 4.
        state->ShopEngagement = GameState::ShopEngagementType::Buyer;
        state->Coins = 40;
        state->LastLevel = 3;
        Platform::GameObject* object = Platform::GameObject::Create("Logo");
        cheats = &object->AddComponent<Cheats>();
    }
    // Events left in the static queue would otherwise be counted by whatever runs next.
    ~CheatsTest() override { BI::Reset(); }

    template <class Series>
    void Tap(const Series& series) {
        // Works for the series constants as well as for a vector made up by a test, as it only
        // needs something to iterate over.
        for (Region region : series) cheats->OnTap(At(region));
    }
    // The "type" of every "CHEAT" event queued, in order.
    std::vector<std::string> CheatTypes() const {
        std::vector<std::string> types;
        for (const auto& event : BI::eventsQueue) {
            if (event->Get("event").ToString() == "CHEAT")
                types.push_back(event->Get("type").ToString());
        }
        return types;
    }

    // Declared first, so it is built before the state and the scene object and destroyed after
    // them.
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
    Cheats* cheats = nullptr;
};

}  // namespace

TEST_F(CheatsTest, RegionsFollowTheFractionsOfTheScreen) {
    struct Case {
        Region region;
        Platform::Vector2 position;
        bool inside;
    };
    // Pairs on both sides of each border, which itself belongs to no region. On this screen left
    // means x < 200, right x > 800, and the middle regions 250 < x < 750 with y < 125 for the
    // bottom or y > 375 for the top.
    const std::vector<Case> cases = {
        {Region::Left, {199, 250}, true},          {Region::Left, {200, 250}, false},
        {Region::Right, {801, 0}, true},           {Region::Right, {800, 0}, false},
        {Region::MiddleBottom, {251, 124}, true},  {Region::MiddleBottom, {250, 10}, false},
        {Region::MiddleBottom, {749, 124}, true},  {Region::MiddleBottom, {750, 10}, false},
        {Region::MiddleBottom, {500, 125}, false}, {Region::MiddleTop, {500, 376}, true},
        {Region::MiddleTop, {500, 375}, false},    {Region::MiddleTop, {100, 450}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cheats::InRegion(c.region, c.position, 1000, 500), c.inside)
            << static_cast<int>(c.region) << " at " << c.position.x << "," << c.position.y;
    }
}

TEST_F(CheatsTest, EachSeriesRunsItsOwnActionOnceAndReports) {
    Tap(Cheats::CLEAR_PURCHASES_TAPS);
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Stranger);
    EXPECT_EQ(state->Coins, 40u);
    EXPECT_EQ(state->LastLevel, 3u);

    // Adds 500 coins to the 40 of the fixture and leaves the level alone.
    Tap(Cheats::COINS_TAPS);
    EXPECT_EQ(state->Coins, 540u);
    EXPECT_EQ(state->LastLevel, 3u);

    Tap(Cheats::LEVEL_TAPS);
    EXPECT_EQ(state->LastLevel, 4u);
    EXPECT_EQ(state->Coins, 540u);

    // One report per finished series, in the order they were tapped. The counters must be back at
    // 0, or the next series would start part of the way through.
    EXPECT_EQ(CheatTypes(), (std::vector<std::string>{"ClearTransactions", "Coins", "Level"}));
    EXPECT_EQ(cheats->clearPurchases, 0);
    EXPECT_EQ(cheats->coins, 0);
    EXPECT_EQ(cheats->level, 0);
}

TEST_F(CheatsTest, ASeriesCanBeRepeatedAtOnce) {
    Tap(Cheats::COINS_TAPS);
    Tap(Cheats::COINS_TAPS);
    // 40 + 500 + 500. The second series counts from its very first tap, so finishing a series must
    // leave no progress behind.
    EXPECT_EQ(state->Coins, 1040u);
    EXPECT_EQ(CheatTypes(), (std::vector<std::string>{"Coins", "Coins"}));
}

TEST_F(CheatsTest, CountersFollowTheTaps) {
    cheats->OnTap(At(Cheats::LEVEL_TAPS[0]));
    cheats->OnTap(At(Cheats::LEVEL_TAPS[1]));
    EXPECT_EQ(cheats->level, 2);
    // A tap outside the regions still counts as a wrong tap: it takes the level series from 2 back
    // to 0 instead of being ignored.
    cheats->OnTap(kNowhere);
    EXPECT_EQ(cheats->level, 0);
    EXPECT_EQ(cheats->clearPurchases, 0);
    EXPECT_EQ(cheats->coins, 0);
}

TEST_F(CheatsTest, ABrokenSeriesStartsOverAndTheBreakingTapDoesNotCount) {
    // A stray tap just before the last one: nothing happens, and the series has to be
    // tapped again from its start.
    std::vector<Region> broken(Cheats::CLEAR_PURCHASES_TAPS.begin(),
                               Cheats::CLEAR_PURCHASES_TAPS.end() - 1);
    Tap(broken);
    cheats->OnTap(kNowhere);
    cheats->OnTap(At(Cheats::CLEAR_PURCHASES_TAPS.back()));
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Buyer);

    // The tap that breaks a series is not its first tap again, even when it would fit:
    // the clear series begins left, left; three lefts break it on the third.
    Tap(std::vector<Region>{Region::Left, Region::Left, Region::Left, Region::Right,
                            Region::MiddleBottom});
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Buyer);

    // Each series on its own, without the others' taps mixed in, still works afterwards.
    Tap(Cheats::CLEAR_PURCHASES_TAPS);
    EXPECT_EQ(state->ShopEngagement, GameState::ShopEngagementType::Stranger);
    EXPECT_EQ(CheatTypes(), (std::vector<std::string>{"ClearTransactions"}));
}

TEST_F(CheatsTest, TapsReachTheCheatsAsPointerClicks) {
    Platform::PointerEventData tap;
    for (Region region : Cheats::COINS_TAPS) {
        // The same event object serves for each tap, with only its position changed. The result
        // must equal that of OnTap: 40 + 500 coins.
        tap.position = At(region);
        cheats->OnPointerClick(tap);
    }
    EXPECT_EQ(state->Coins, 540u);
}
