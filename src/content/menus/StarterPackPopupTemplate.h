#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/MenuParameters.h"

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
    // The pack's weapon and suit suffixes and gems as the store layer holds them.
    struct Contents {
        std::vector<std::string> weapons;
        std::vector<std::string> suits;
        std::uint32_t coins = 0;
    };
    // What the store layer's pack holds now (empty without a store layer).
    static Contents PackContents();
    // The parameters of each thing shown for `contents`: its weapons, then its suits
    // (catalogue icon and display name; suffixes the catalogue lacks are left out), then
    // its gems when there are any.
    static std::vector<Zelkor::UI::MenuParameters> ItemParameters(const Contents& contents);

    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
