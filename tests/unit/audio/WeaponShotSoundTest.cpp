#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "economy/GameShop.h"
#include "economy/ui/WeaponButton.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/scene/GameObject.h"

using AudioTest::AudioManagerTest;
using Product::GameShop;

namespace {

// Choosing a weapon in the weapons list fires its shot sound, as in a run; a weapon whose
// gameplay entry is unknown is chosen silently.
TEST_F(AudioManagerTest, ChoosingAWeaponPlaysItsShotSound) {
    MakeManager();
    auto shot = AudioTest::Clip("shot", 0.2);
    GameShop::weaponsConfig.Clear();
    GameShop::WeaponConfig laser;
    laser.weaponConfigName = "laser";
    GameShop::weaponsConfig.Add("w.laser", laser);
    GameShop::WeaponConfig odd;
    odd.weaponConfigName = "nothing";
    GameShop::weaponsConfig.Add("w.odd", odd);
    Product::WeaponsConfig::weaponTypes["laser"].shotSound = {0.7f, shot};
    Zelkor::GameState::OwnedWeapons = {"w.laser", "w.odd"};

    auto& button =
        Platform::GameObject::Create("card")->AddComponent<Product::UI::WeaponButton>();
    button.Configure(1);
    button.ItemSelected();
    EXPECT_EQ(state().CurrentWeapon, "w.odd");
    button.Configure(0);
    button.ItemSelected();
    EXPECT_EQ(state().CurrentWeapon, "w.laser");
    Frames(1);
    EXPECT_EQ(VoicesOf(shot).size(), 1u);

    Product::WeaponsConfig::weaponTypes.erase("laser");
    GameShop::weaponsConfig.Clear();
    Zelkor::GameState::OwnedWeapons.clear();
}

}  // namespace
