#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// Draws groups of its screen again when an event is raised while its object is shown, so
// a sign that follows the player's state (the "x2" tag once double gems are bought)
// changes without the screen being opened again.
class DrawOnEvent : public Platform::Component {
public:
    // Set in the template: the event (it must outlive this object) and the groups, which
    // are this object or its descendants.
    Platform::Event<>* event = nullptr;
    std::vector<Platform::GameObject*> targets;

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::EventToken token_ = 0;
};

}  // namespace Content::Menus
