#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Keeps a fixed ring of background chunks around a target that moves along x: when the
// target is more than `offsetTrigger` past the centre chunk, the chunk furthest behind is
// moved to the front (or, going back, the one furthest ahead to the back).
class EndlessWorldScroller : public Platform::Component {
public:
    // Set in the scene.
    Platform::Transform* target = nullptr;
    // From back to front.
    std::vector<Platform::Transform*> chunks;
    // The chunk under the target at the start; afterwards the centre chunk.
    int index = 0;
    // 0: measured from the first two chunks.
    float chunkSize = 0;
    // 0: half a chunk.
    float offsetTrigger = 0;

    // Worked out when created.
    int indexFromCenterToFront = 0;
    int indexFromCenterToBack = 0;
    float backToFrontDistance = 0;

    // Measures the ring. Chunks that cannot be measured (fewer than two, or two at the same
    // x), no chunks or an `index` outside them are an InvalidOperationException naming
    // the object; the scroller then never moves anything.
    void Awake() override;
    void Update() override;

    // Moves at most one chunk; true when one was moved.
    bool MoveIfNeeded();
    // Moves chunks until the target is within `offsetTrigger` of the centre chunk. A target
    // more than a ring's length away first takes the whole ring there by whole laps, so the
    // catch-up takes at most one move per chunk however far the target went. A ring whose
    // trigger is shorter than half a chunk would move one chunk back and forth for ever at
    // some positions; it stops at the first change of direction.
    void UpdateNow();

private:
    // +1: a chunk goes from the back to the front, -1: the other way, 0: none.
    int NeededMove() const;
    // Moves the back or front chunk by the ring's length along world x.
    void Move(int direction);
    // A target more than a ring's length from the centre chunk: the centre chunk moves
    // along world x by the whole laps between them, the others are laid out around it.
    void MoveWholeLaps();

    bool ready_ = false;
};

}  // namespace Zelkor::Gameplay
