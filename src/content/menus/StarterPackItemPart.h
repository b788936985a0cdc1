#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Gui/StarterPackItem", one thing in the starter pack, pulled into the offer by its
// placeholders with the parameters "atlas", "image" and "description"
// (Product::UI::StarterPackItem): a light tile with the picture ("ItemImage", a neutral
// stand-in when the atlas lacks it) over the name ("ItemText").
class StarterPackItemPart {
public:
    static constexpr const char* kName = "StarterPackItem";
    static constexpr Platform::Vector2 kSize{136, 150};

    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
