#include "state/ui/ShopEngagementSetter.h"

#include <type_traits>

#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::State::UI {

void ShopEngagementSetter::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("ShopEngagementSetter on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The button lives and dies with this object, so the subscription needs no removal.
    button->onClick().Add([this] { OnClick(); });
}

void ShopEngagementSetter::OnClick() {
    GameState* state = GameState::instance.get();
    if (state == nullptr) return;  // no record to raise yet
    using Level = std::underlying_type_t<GameState::ShopEngagementType>;
    if (static_cast<Level>(state->ShopEngagement) < static_cast<Level>(engagementLevel)) {
        state->ShopEngagement = engagementLevel;
    }
}

}  // namespace Zelkor::State::UI
