#include "economy/ui/SuitButton.h"

#include "economy/GameShop.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace Product::UI {

bool SuitButton::isSelected() const {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && state->CurrentSuit == productId;
}

bool SuitButton::isOwned() const {
    return Zelkor::GameState::OwnedSuits.contains(productId);
}

void SuitButton::Configure(int index) {
    productId = index >= 0 && index < GameShop::suitsConfig.Count()
                    ? GameShop::suitsConfig.GetAt(index)
                    : std::string();
    if (selected != nullptr) selected->SetActive(isSelected());
}

void SuitButton::OnEnable() {
    GameShop::haveNewSuit = false;
}

void SuitButton::OnSelected() {
    if (Zelkor::GameState::instance != nullptr)
        Zelkor::GameState::instance->CurrentSuit = productId;
}

}  // namespace Product::UI
