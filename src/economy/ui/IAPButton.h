#pragma once

#include <optional>
#include <string>

#include "ui/DrawableBase.h"
#include "ui/IUIScript.h"

namespace Zelkor::InAppPurchase::UI {

// A buy button for one store product: its click starts the store's purchase of the full
// product id. It is shown only while there is a store to buy from.
class IAPButton : public Zelkor::UI::DrawableBase, public Zelkor::UI::IUIScript {
public:
    // The screen parameter that names the product suffix.
    static constexpr const char* PRODUCT_PARAMETER = "comZelkorGame";

    // The product suffix; set in the template or by the screen's parameter.
    std::string comZelkorGame;

    // The full product id of `comZelkorGame`.
    std::string ProductId() const;
    // Starts the store's purchase of the product.
    void OnClick();

    // Subscribes OnClick to the click of the button on this object (a NullValueException
    // when there is none).
    void Awake() override;
    // Takes the suffix from "comZelkorGame" when the parameters hold it.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
    // While enabled and a store is there.
    bool ShouldDraw() override;
};

}  // namespace Zelkor::InAppPurchase::UI
