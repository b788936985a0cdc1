#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// Asks its drawable objects every frame, not only when their screen is drawn, whether
// they are shown: for a badge that must follow the run as it goes (the best-score marker
// leaves once the run passes the best score).
class LiveDrawables : public Platform::Component {
public:
    // The objects re-drawn when needed; set in the template.
    std::vector<Platform::GameObject*> targets;

    void Update() override;
};

}  // namespace Content::Menus
