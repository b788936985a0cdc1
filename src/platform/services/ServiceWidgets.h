#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

class Button;
class GameObject;
class Image;

// The few building blocks the services' own screens (the house ads, the social network's
// log-in sheet) are made of: they draw over the game with their own look, not the menus'.
class ServiceWidgets {
public:
    // A child of `parent` placed by anchors, pivot, position and size.
    static GameObject& Node(const std::string& name, GameObject& parent, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size);
    // A child covering all of `parent`.
    static GameObject& Fill(const std::string& name, GameObject& parent);
    static Image& AddImage(GameObject& object, Color color, bool catchesPointers);
    static Text& AddText(GameObject& object, const std::string& text, int size, Color color,
                         TextAnchor alignment, bool bold);
    static Button& AddButton(GameObject& object, Image& face);
};

}  // namespace Platform
