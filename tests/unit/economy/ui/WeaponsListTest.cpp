#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/GameShop.h"
#include "economy/ui/SuitsList.h"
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

}  // namespace WeaponsListTests
