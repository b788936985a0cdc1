#pragma once

#include "platform/scene/Component.h"
#include "ui/IDrawable.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// On a racer's pointer of the level map, before its FriendPointer: racers ranked next to
// one another usually stand close together, so every other rank counted from the player's
// stands raised on a stem with its name above it, the others stand on the road with their
// names under it, so pictures and names do not hide each other. Drawn with the pointer, it
// sets the pointer's height before the pointer reads its position.
class PointerLane : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    // Scene values: the heights of the two lanes, the stem shown on the raised one, and the
    // name plate with its height on either lane.
    float groundY = 0;
    float raisedY = 0;
    Platform::GameObject* stem = nullptr;
    Platform::GameObject* namePlate = nullptr;
    float groundPlateY = 0;
    float raisedPlateY = 0;

    // Always drawn: the pointer decides whether it is shown.
    bool ShouldDraw() override { return true; }
    void OnDraw() override;
};

}  // namespace Content::Menus
