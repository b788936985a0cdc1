#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Renderer;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Orders its renderer by height: sorting order := int((yOffset - world y) x accuracy), so
// lower objects draw in front. Set when created and every frame.
class YSorted : public Platform::Component {
public:
    // Given to a renderer that is not a sprite renderer.
    std::string sortingLayerName = "Default";
    float yOffset = 0;
    float accuracy = 100;
    // When created: the sprite renderer, else any renderer on the object.
    Platform::Renderer* rendererComponent = nullptr;

    void Awake() override;
    void Update() override;

private:
    void Sort();
};

}  // namespace Zelkor::Gameplay
