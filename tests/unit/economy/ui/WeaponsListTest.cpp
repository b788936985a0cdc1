#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/GameShop.h"
#include "economy/ui/SuitButton.h"
#include "economy/ui/SuitsList.h"
#include "economy/ui/WeaponButton.h"
#include "economy/ui/WeaponsList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"

using Product::GameShop;

namespace WeaponsListTests {

// A catalogue of three weapons and two suits, emptied after (the shop's loads fill their own).
class GameListsTest : public ::testing::Test {
protected:
    GameListsTest() {
        GameShop::weaponsConfig.Clear();
        GameShop::suitsConfig.Clear();
        for (const char* id : {"w.normal", "w.laser", "w.rocket"}) {
            GameShop::weaponsConfig.Add(id, {});
        }
        for (const char* id : {"s.normal", "s.gold"}) GameShop::suitsConfig.Add(id, {});
        state = Zelkor::GameState::Create();
        object = Platform::GameObject::Create("lists");
        weapons = &object->AddComponent<Product::UI::WeaponsList>();
        suits = &object->AddComponent<Product::UI::SuitsList>();
    }
    ~GameListsTest() override {
        GameShop::weaponsConfig.Clear();
        GameShop::suitsConfig.Clear();
    }

    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
    Platform::GameObject* object = nullptr;
    Product::UI::WeaponsList* weapons = nullptr;
    Product::UI::SuitsList* suits = nullptr;
};

struct CurrentCase {
    std::optional<std::string> weapon;
    std::optional<std::string> suit;
    int weaponIndex;
    int suitIndex;
};

// One item per catalogue entry; the list stands on the current item, on the first when
// the current one is unset or not in the catalogue.
TEST_F(GameListsTest, CountAndCurrentFollowTheCatalogue) {
    EXPECT_EQ(weapons->GetItemsCount(), 3);
    EXPECT_EQ(suits->GetItemsCount(), 2);
    for (const CurrentCase& c :
         {CurrentCase{"w.rocket", "s.gold", 2, 1}, CurrentCase{"w.laser", "s.normal", 1, 0},
          CurrentCase{std::nullopt, std::nullopt, 0, 0}, CurrentCase{"w.gone", "s.gone", 0, 0}}) {
        SCOPED_TRACE(c.weapon.value_or("unset"));
        state->CurrentWeapon = c.weapon;
        state->CurrentSuit = c.suit;
        EXPECT_EQ(weapons->GetCurrentIndex(), c.weaponIndex);
        EXPECT_EQ(suits->GetCurrentIndex(), c.suitIndex);
    }
}

// A weapon button shows the i-th weapon and marks it when current; selecting an owned one
// makes it the current weapon (and the suit button the current suit); an unowned one is not
// selected. Showing a button clears its new-item badge.
TEST_F(GameListsTest, ButtonsSelectOwnedItems) {
    Zelkor::GameState::OwnedWeapons = {"w.normal", "w.laser"};
    Zelkor::GameState::OwnedSuits = {"s.normal"};
    state->CurrentWeapon = "w.normal";
    state->CurrentSuit = "s.normal";
    GameShop::haveNewGun = GameShop::haveNewSuit = true;

    Platform::GameObject* w = Platform::GameObject::Create("weapon");
    Platform::GameObject* wMarker = Platform::GameObject::Create("selected", w);
    auto& weapon = w->AddComponent<Product::UI::WeaponButton>();
    weapon.selected = wMarker;
    EXPECT_FALSE(GameShop::haveNewGun);
    EXPECT_TRUE(GameShop::haveNewSuit);

    weapon.Configure(0);
    EXPECT_EQ(weapon.productId, "w.normal");
    EXPECT_TRUE(weapon.isSelected());
    EXPECT_TRUE(wMarker->activeSelf());  // the current one is marked
    weapon.Configure(1);
    EXPECT_EQ(weapon.productId, "w.laser");
    EXPECT_FALSE(wMarker->activeSelf());
    int raised = 0;
    weapon.OnSelectedEvent.Add([&](Zelkor::UI::ListItem*, const std::string&) { ++raised; });
    EXPECT_TRUE(weapon.SelectIfPossible());
    EXPECT_EQ(state->CurrentWeapon, "w.laser");
    EXPECT_TRUE(wMarker->activeSelf());
    EXPECT_EQ(raised, 1);
    weapon.Configure(2);  // not owned
    EXPECT_FALSE(weapon.SelectIfPossible());
    EXPECT_EQ(state->CurrentWeapon, "w.laser");

    Platform::GameObject* s = Platform::GameObject::Create("suit");
    auto& suit = s->AddComponent<Product::UI::SuitButton>();
    EXPECT_FALSE(GameShop::haveNewSuit);
    suit.Configure(1);
    EXPECT_FALSE(suit.SelectIfPossible());
    Zelkor::GameState::OwnedSuits.insert("s.gold");
    EXPECT_TRUE(suit.SelectIfPossible());
    EXPECT_EQ(state->CurrentSuit, "s.gold");
    Zelkor::GameState::OwnedWeapons.clear();
    Zelkor::GameState::OwnedSuits.clear();
}

}  // namespace WeaponsListTests
