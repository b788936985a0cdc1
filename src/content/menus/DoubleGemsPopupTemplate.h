#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/DoubleGemsPopup": the offer of double gems over the main menu: what it doubles
// ("Perks"), and while the player does not own it the buy button
// ("DoubleGemsBuyButton" with its "Price") in the group "Offer", once owned the group
// "Owned"; "DoubleGemsCloseButton". It closes by itself once double gems are bought.
class DoubleGemsPopupTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
