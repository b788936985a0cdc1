#include "economy/ui/WeaponButton.h"

#include "economy/GameShop.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace Product::UI {

bool WeaponButton::isSelected() const {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && state->CurrentWeapon == productId;
}

bool WeaponButton::isOwned() const {
    return Zelkor::GameState::OwnedWeapons.contains(productId);
}

void WeaponButton::Configure(int index) {
    productId = index >= 0 && index < GameShop::weaponsConfig.Count()
                    ? GameShop::weaponsConfig.GetAt(index)
                    : std::string();
    if (selected != nullptr) selected->SetActive(isSelected());
}

void WeaponButton::OnEnable() {
    GameShop::haveNewGun = false;
}

void WeaponButton::OnSelected() {
    if (Zelkor::GameState::instance != nullptr)
        Zelkor::GameState::instance->CurrentWeapon = productId;
}

}  // namespace Product::UI
