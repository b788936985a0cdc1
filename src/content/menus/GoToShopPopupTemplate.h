#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/GoToShopPopup": over a shade, a panel (title "More weapons") with the offer of a
// weapon not yet owned ("BuyGunOffer"), "ShopButton" to the weapons screen and
// "CloseButton", which closes the popup.
class GoToShopPopupTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
