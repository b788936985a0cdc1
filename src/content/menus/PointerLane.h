#pragma once

#include "platform/scene/Component.h"
#include "ui/IDrawable.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// On a racer's pointer of the level map, after its FriendPointer: racers close in score
// stand close together, so a pointer that would stand within `minGap` of another on the
// road (the player's own pointer, along its whole glide, or a racer ranked above it, which
// the map places first) stands raised on a stem with its name above it instead; the
// others stand on the road with their names under it. When both lanes are taken it takes
// the one whose nearest neighbour is farther, and shows no name.
class PointerLane : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    // Scene values: the heights of the two lanes, the stem shown on the raised one, the
    // name plate with its height on either lane, and the room a pointer needs.
    float groundY = 0;
    float raisedY = 0;
    Platform::GameObject* stem = nullptr;
    Platform::GameObject* namePlate = nullptr;
    float groundPlateY = 0;
    float raisedPlateY = 0;
    float minGap = 100;

    // Always drawn: the pointer decides whether it is shown.
    bool ShouldDraw() override { return true; }
    void OnDraw() override;

private:
    // The distance from `x` to the nearest pointer in the lane at `y` (large when none).
    float Room(float x, float y) const;
    // The frame of the last drawing: only pointers placed in the same frame count, since
    // the others (new ones among them) have not been placed yet.
    long long drawnFrame_ = -1;
};

}  // namespace Content::Menus
