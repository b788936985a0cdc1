#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// Hands the contacts and triggers of its object (enter and exit) to another component,
// for a collider that sits away from the behaviour that handles it.
class CollisionRelayer : public Platform::Component {
public:
    Platform::Component* target = nullptr;

    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
};

}  // namespace Zelkor::Gameplay
