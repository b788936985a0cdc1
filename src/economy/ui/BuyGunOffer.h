#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Product::UI {

// The offer of one weapon the player does not own, to buy in the store: its icon
// ("GunImage"), name ("GunName") and price ("PriceText"), children found when created; a
// click on the offer (the button on its object) starts the purchase. Shown while some
// weapon is not owned and a store is there to buy from; each showing offers a weapon at
// random. The offered weapon, once bought, becomes the current weapon and the offer goes.
class BuyGunOffer : public Zelkor::UI::DrawableBase {
public:
    static constexpr const char* GUN_IMAGE_NAME = "GunImage";
    static constexpr const char* GUN_NAME_NAME = "GunName";
    static constexpr const char* PRICE_TEXT_NAME = "PriceText";

    // The weapon on offer, absent before the first showing or when there is none.
    const std::optional<std::string>& offered() const { return offered_; }

    // Starts the store purchase of the weapon on offer.
    void OnClick();
    // The store sold `id`: the offered weapon becomes current and the offer hides.
    void OnWeaponPurchased(const std::string& id);

    void Awake() override;
    bool ShouldDraw() override;
    void OnDraw() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Image* gunImage_ = nullptr;
    Platform::Text* gunName_ = nullptr;
    Platform::Text* priceText_ = nullptr;
    std::optional<std::string> offered_;
    Platform::EventToken purchased_ = 0;
};

}  // namespace Product::UI
