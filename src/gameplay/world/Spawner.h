#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Collider;
}  // namespace Platform

namespace Zelkor::Gameplay {
class TriggerClearCheck;
}  // namespace Zelkor::Gameplay

namespace Product::Gameplay {

class LevelEnd;

// Lays out obstacle constructs ahead of the camera. Every physics step in which its clear
// check finds its area empty it alternates between laying out the construct that the
// difficulty model chooses (half its width ahead of the spawner) and moving its spacing
// trigger one gap ahead; every frame the spacing trigger comes back to where it started
// and the spawner waits to lay out again. The trigger (on the zone layer) is what keeps
// the clear check busy over the gap, so constructs are spaced out.
class Spawner : public Platform::Component {
public:
    // Scene references.
    Zelkor::Gameplay::TriggerClearCheck* clearCheck = nullptr;
    Platform::Collider* spacingTrigger = nullptr;
    // The level's temple; while its object is active nothing is laid at or past its front.
    LevelEnd* levelEnd = nullptr;
    // The next clear physics step lays out a construct (rather than a gap).
    bool isWaitingForSpacing = true;
    // The spacing trigger's world x when the spawner was created.
    float spacingTriggerX = 0;

    void Awake() override;
    // Lays out again (after a stop at the temple).
    void OnEnable() override;
    // Puts the spacing trigger back at `spacingTriggerX` and re-arms the spawner.
    void Update() override;
    // Lays out a construct or a gap when the clear check is clear.
    void FixedUpdate() override;

    // A construct did not fit before the temple: nothing more is laid out.
    bool stoppedAtTemple() const { return stoppedAtTemple_; }

private:
    bool stoppedAtTemple_ = false;
};

}  // namespace Product::Gameplay
