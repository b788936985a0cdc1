/*
 * Connects a carousel item to the weapon catalogue and the player state, binding by index and
 * afterwards working by productId. Selecting stores the choice and then looks up the weapon's
 * sound.
 */
#include "economy/ui/WeaponButton.h"

#include "audio/AudioManager.h"
#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "gameplay/world/WeaponsConfig.h"
#include "state/GameState.h"

namespace Product::UI {

using InAppPurchase::GameIAP;

bool WeaponButton::isSelected() const {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && state->CurrentWeapon == productId;
}

bool WeaponButton::isOwned() const {
    return Zelkor::GameState::OwnedWeapons.contains(productId);
}

float WeaponButton::_Configure(int index) {
    // With four weapons, indices 0 to 3 bind; 4 clears the item and gives price 0.
    if (index < 0 || index >= GameShop::weaponsConfig.Count()) {
        Bind({}, {}, {}, {});
        return 0;
    }
    const std::string& id = GameShop::weaponsConfig.GetAt(index);
    const GameShop::WeaponConfig& weapon = GameShop::weaponsConfig.Get(id);
    Bind(id, weapon.displayName, weapon.displayDescription, weapon.iconImage);
    return weapon.priceInUSD;
}

void WeaponButton::OnEnable() {
    // The same event must be passed to StopListening in OnDisable, or the hidden item would go on
    // listening.
    ListenTo(GameIAP::OnWeaponPurchased);
    GameShop::haveNewGun = false;
}

void WeaponButton::OnDisable() {
    StopListening(GameIAP::OnWeaponPurchased);
}

void WeaponButton::OnSelected() {
    if (Zelkor::GameState::instance != nullptr)
        Zelkor::GameState::instance->CurrentWeapon = productId;
    // The sound takes two lookups: product id to catalogue entry, then its weaponConfigName to the
    // weapon type. If either fails the selection still stands, just silently.
    const GameShop::WeaponConfig* weapon = GameShop::FindWeapon(productId);
    if (weapon == nullptr) return;
    auto type = WeaponsConfig::weaponTypes.find(weapon->weaponConfigName);
    if (type != WeaponsConfig::weaponTypes.end()) {
        Zelkor::Audio::AudioManager::PlayClip(type->second.shotSound);
    }
}

}  // namespace Product::UI
