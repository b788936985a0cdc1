#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// Shows a long horizontal list with a fixed set of recycled slots ("chunks"): when the
// reference element `target` passes the centre chunk by more than `offsetTrigger`, the
// chunk at the far end jumps to the near end and is given the next item (or, past either
// end of the list, is deactivated). Set the fields before the component is created (the
// object's first activation), since that is when the chunk spacing is worked out.
class UIScroller : public Platform::Component {
public:
    // The scrolling point whose x is compared with the chunks.
    Platform::RectTransform* target = nullptr;
    // The recycled slots, left to right at start, evenly spaced, under one parent.
    std::vector<Platform::RectTransform*> chunks;
    // Position in `chunks` of the chunk at the centre.
    int index = 0;
    // Distance between neighbouring chunks; 0 = measured from the first two when created.
    float chunkSize = 0;
    // How far the reference may pass the centre chunk before chunks are recycled; 0 =
    // half a chunk.
    float offsetTrigger = 0;
    int itemsCount = 0;
    // The item shown in the centre chunk.
    int itemIndex = 0;
    // Move recycled chunks to their new place.
    bool setPosition = true;
    // Chunks ahead of and behind the centre chunk (worked out when created).
    int indexFromCenterToFront = 0;
    int indexFromCenterToBack = 0;
    // How far a recycled chunk jumps.
    float backToFrontDistance = 0;

    // Raised with the chunk and its item whenever a chunk is given (another) item.
    Platform::Event<Platform::RectTransform*, int> OnChunkMoved;

    // Only `count` chunks take part in recycling (a list shorter than the chunks).
    void LimitUsedChunks(int count);
    // Recycles until the chunks are in place for the reference's position.
    void UpdateNow();
    // Gives every chunk its item again.
    void RedrawChunks();
    // Recycles at most one chunk; whether it did.
    bool MoveIfNeeded();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetItem(Platform::RectTransform& chunk, int item);
    int ChunkCount() const { return static_cast<int>(chunks.size()); }
};

}  // namespace Zelkor::UI
