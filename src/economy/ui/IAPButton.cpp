/*
 * Turns a click into a store purchase of one product. The suffix comes from the template or from
 * Init, and ProductId builds the full id from it each time it is called, so a suffix set after
 * Awake still counts at the next click.
 */
#include "economy/ui/IAPButton.h"

#include "economy/IAP.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::InAppPurchase::UI {

std::string IAPButton::ProductId() const {
    return IAP::PrependGameNamespace(comZelkorGame);
}

void IAPButton::OnClick() {
    IAP::Purchase(ProductId());
}

void IAPButton::Awake() {
    DrawableBase::Awake();
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("IAPButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The button lives and dies with this object, so the subscription needs no removal.
    button->onClick().Add([this] { OnClick(); });
}

void IAPButton::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    // Without parameters, or without the product key among them, the suffix from the template
    // stays.
    if (!parameters) return;
    auto found = parameters->find(PRODUCT_PARAMETER);
    if (found != parameters->end()) comZelkorGame = found->second;
}

bool IAPButton::ShouldDraw() {
    return DrawableBase::ShouldDraw() && IAP::IsAvailable();
}

}  // namespace Zelkor::InAppPurchase::UI
