#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The panel of the settings, statistics and credits menus: a titled panel over the menu
// backdrop with rows of a caption and a value, and the "BackButton" under it, which goes
// back to the menu the player came from.
class ListPanel {
public:
    static constexpr float kRowHeight = 52;
    static constexpr float kRowGap = 10;
    static constexpr float kFirstRowTop = 96;

    // The panel "Panel" under `root` (a screen's root), `size` large, sliding in from the
    // top, and the back button, sliding in from the bottom.
    static Platform::GameObject& Build(Platform::GameObject& root, const std::string& title,
                                       Platform::Vector2 size);
    // Row `index` (from 0 at the top) of rows `height` tall: a stripe on the child `name`
    // with the caption (child "Caption") on its left. The value goes on its right.
    static Platform::GameObject& Row(Platform::GameObject& panel, const std::string& name,
                                     int index, const std::string& caption,
                                     float height = kRowHeight);
    // A bold value text on the child `name` of a row, right-aligned.
    static Platform::GameObject& Value(Platform::GameObject& row, const std::string& name,
                                       const std::string& text);
};

}  // namespace Content::Menus
