/*
 * Opens the daily reward menu for a player with a chosen streak and reads back what its seven
 * slots show, what a collect pays and when the grand banner appears. Show() comes first in each
 * test: it sets the player's state, loads the shop and the reward table, and only then opens the
 * menu that draws from them. InSlot() finds an object inside one slot, and SlotText() and
 * SlotShows() build on it. Owned items and the shop's news flags are static, so the destructor
 * resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuScreensWorld.h"
#include "content/DailyRewardsAsset.h"
#include "content/menus/DailyRewardArt.h"
#include "economy/GameDailyChallenge.h"
#include "economy/GameShop.h"
#include "economy/ui/DailyReward.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

namespace MenuScreenTests {

// The daily reward menu over the shipped reward table (a 7-day cycle, coins 50, 75, 100,
// 125, 150, 200, 300, mini items on days 3 and 5), for a player `streak` days in.
class DailyRewardMenuScreen : public MenuScreensWorld {
protected:
    ~DailyRewardMenuScreen() override {
        Zelkor::GameState::OwnedWeapons.clear();
        Zelkor::GameState::OwnedSuits.clear();
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
    }
    // `streak` counts today, so 9 makes day 9 today's; `waiting` says that today's reward is still
    // to be collected.
    void Show(unsigned streak, bool waiting) {
        state->ConsecutiveDailyVisits = streak;
        state->FirstVisitToday = waiting;
        // Fixed choices make the item days predictable: the first goes to the cycle's day 3, the
        // second to its day 5.
        state->ChosenMiniDailyReward = {"tripleshot", "suitninja"};
        state->ChosenGrandDailyReward = "suitgold";
        Zelkor::GameState::OwnedWeapons = {"com.zelkor.mirkzal.normal"};
        Zelkor::GameState::OwnedSuits = {"com.zelkor.mirkzal.suitnormal"};
        GameObject* managers = GameObject::Create("Managers");
        // Kept inactive while it is filled, so that whatever activation starts in the components
        // finds the catalogue and the rewards loaded. The catalogue goes first because the reward
        // table is loaded against the shop.
        managers->SetActive(false);
        auto& shop = managers->AddComponent<Product::GameShop>();
        shop.LoadCatalogueAssets();
        Content::DailyRewardsAsset::Load(managers->AddComponent<Product::GameDailyChallenge>(),
                                         shop);
        managers->SetActive(true);
        Open(Menu::DailyRewardMenu);
    }
    // The object `name` in the day slot `slot` (1-based).
    GameObject* InSlot(int slot, const std::string& name) const {
        GameObject& place = Get(Menu::DailyRewardMenu, "Slot" + std::to_string(slot));
        // Depth first from the slot itself, returning the first match. The search starts at the
        // slot because the same names occur in all seven.
        std::function<GameObject*(GameObject&)> find = [&](GameObject& o) -> GameObject* {
            if (o.name() == name) return &o;
            for (std::size_t i = 0; i < o.childCount(); ++i) {
                if (GameObject* found = find(*o.GetChild(i))) return found;
            }
            return nullptr;
        };
        return find(place);
    }
    std::string SlotText(int slot, const std::string& name) const {
        GameObject* object = InSlot(slot, name);
        // A missing object and an inactive one both read as "<hidden>".
        return object != nullptr && object->activeInHierarchy()
                   ? object->GetComponent<Platform::Text>()->text()
                   : "<hidden>";
    }
    bool SlotShows(int slot, const std::string& name) const {
        GameObject* object = InSlot(slot, name);
        return object != nullptr && object->activeInHierarchy();
    }
};

}  // namespace MenuScreenTests

using MenuScreenTests::DailyRewardMenuScreen;

TEST_F(DailyRewardMenuScreen, TheSlotsShowTheCurrentCycleWithTodayHighlighted) {
    // Nine days in: the slots are days 8 to 14, today is day 9 and day 14 is the grand day.
    Show(9, true);
    for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(SlotText(slot, "DayText"), "Day " + std::to_string(7 + slot));
        EXPECT_EQ(SlotShows(slot, "TodayHighlight"), slot == 2);
        const auto* frame = InSlot(slot, "Frame")->GetComponent<Platform::Image>();
        // Days up to and including today are green, here days 8 and 9.
        EXPECT_EQ(frame->sprite()->name(), slot <= 2 ? "SlotFrameGreen" : "SlotFrame");
        EXPECT_EQ(SlotShows(slot, "GrandReward"), slot == 7);
    }
    // Days past the list pay 300 + 50 + 25 per further day; days 10 and 12 are the items.
    EXPECT_EQ(SlotText(1, "PriceText"), "350");
    // Day 8 is the first past the list, 300 + 50; day 9 adds one step of 25.
    EXPECT_EQ(SlotText(2, "PriceText"), "375");
    EXPECT_EQ(SlotText(3, "RewardName"), "Triple Shot");
    // An item day shows the item's name in place of a price.
    EXPECT_EQ(SlotText(3, "PriceText"), "<hidden>");
    EXPECT_EQ(SlotText(5, "RewardName"), "Ninja suit");
    EXPECT_EQ(SlotText(7, "GrandText"), "a golden suit");
    // Two slats of the grand prize's cover are gone by the second day; today's opens.
    EXPECT_FALSE(SlotShows(7, "Cover1"));
    EXPECT_FALSE(SlotShows(7, "Cover2"));
    EXPECT_TRUE(SlotShows(7, "Cover4"));
    EXPECT_TRUE(Shown(Menu::DailyRewardMenu, "Label"));
    EXPECT_FALSE(Shown(Menu::DailyRewardMenu, "DoneLabel"));
    EXPECT_FALSE(Shown(Menu::DailyRewardMenu, "GrandBanner"));
}

TEST_F(DailyRewardMenuScreen, CollectingPaysTodayOnceAndTheButtonThenOnlyLeadsOn) {
    Show(2, true);
    Tap(Menu::DailyRewardMenu, "GrantDailyRewardButton");
    Settle();
    // Day 2 of the table pays 75.
    EXPECT_EQ(state->Coins, 75u);
    EXPECT_FALSE(state->FirstVisitToday);
    EXPECT_EQ(manager->currentMenu, Menu::MainMenu);
    // Open() rather than Show(), which would set FirstVisitToday again and make the reward
    // collectable a second time.
    Open(Menu::DailyRewardMenu);
    EXPECT_FALSE(Shown(Menu::DailyRewardMenu, "Label"));
    EXPECT_TRUE(Shown(Menu::DailyRewardMenu, "DoneLabel"));
    Tap(Menu::DailyRewardMenu, "GrantDailyRewardButton");
    Settle();
    EXPECT_EQ(state->Coins, 75u);
}

TEST_F(DailyRewardMenuScreen, TheGrandDayRaisesTheBanner) {
    // Day 7 ends the first cycle, so the last slot is both today and the grand day, and the banner
    // takes the subtitle's place.
    Show(7, true);
    EXPECT_TRUE(Shown(Menu::DailyRewardMenu, "GrandBanner"));
    EXPECT_FALSE(Shown(Menu::DailyRewardMenu, "SubtitleGroup"));
    EXPECT_TRUE(SlotShows(7, "TodayHighlight"));
}
