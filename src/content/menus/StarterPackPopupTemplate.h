#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/StarterPackPopup": the starter-pack offer over the main menu. The pack's things
// in a row ("Items" with "Item1" ..., each a StarterPackItem part: the pack's weapons,
// suits and gems with their pictures and names), the time left ("TimeText"), the buy
// button ("StarterPackBuyButton" with its "Price") and "StarterPackCloseButton". It
// closes by itself once the pack is bought or the offer runs out.
class StarterPackPopupTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
