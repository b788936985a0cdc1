#pragma once

#include "platform/scene/Component.h"

namespace Product::Gameplay {
class Spawner;
}  // namespace Product::Gameplay

namespace Zelkor::Gameplay {
class TriggerClearCheck;
}  // namespace Zelkor::Gameplay

namespace Content {

// Gives the spawner's constructs the gaps the difficulty model chooses. The spawner moves
// its spacing trigger only in a frame with more than one physics step, and every frame
// puts it back, so at one step a frame it never makes a gap; this component makes one
// instead: after every construct laid out it pulls the left edge of the clear check's
// area back by the difficulty's next gap (at least `minimumGap`), so the next construct
// waits until the last one is that far behind the spawner.
//
// Put it on the spawner's object after the spawner, so it sees each physics step's spawn.
class SpawnSpacing : public Platform::Component {
public:
    Product::Gameplay::Spawner* spawner = nullptr;
    Zelkor::Gameplay::TriggerClearCheck* clearCheck = nullptr;
    float minimumGap = 1;
    // The gap asked for after the last construct (0 before the first), and how many
    // constructs were laid out since the component was made.
    float currentGap = 0;
    int spawned = 0;

    // The gap before the next construct: the difficulty's, at least `minimumGap`.
    float NextGap() const;

    void FixedUpdate() override;
    void Update() override;
    void OnEnable() override;

private:
    bool wasWaiting_ = true;
};

}  // namespace Content
