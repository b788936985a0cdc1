#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

// Helpers that place canvas elements for the scene builders.
class UiBuilder {
public:
    // An element anchored at one point of its parent (0..1 from the bottom left), with its
    // pivot there, `position` from it and `size` in canvas units.
    static Platform::GameObject* Anchored(const std::string& name, Platform::GameObject* parent,
                                          Platform::Vector2 anchor, Platform::Vector2 position,
                                          Platform::Vector2 size);
    // An element covering its parent, inset by `inset` on every side.
    static Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent,
                                           float inset = 0);
};

}  // namespace Content
