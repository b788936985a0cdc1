#include "gameplay/world/EndlessWorldScroller.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

void EndlessWorldScroller::Awake() {
    // Cleared first, so that any exception below leaves NeededMove answering 0.
    ready_ = false;
    const int count = static_cast<int>(chunks.size());
    const std::string owner = "The world scroller \"" + gameObject().name() + "\"";
    if (count == 0) throw Platform::InvalidOperationException(owner + " has no chunks");
    for (const Platform::Transform* chunk : chunks) {
        if (chunk == nullptr)
            throw Platform::InvalidOperationException(owner + " has an empty chunk");
    }
    if (index < 0 || index >= count) {
        throw Platform::InvalidOperationException(
            owner + " starts at chunk " + std::to_string(index) + " of " + std::to_string(count));
    }
    // Five chunks with `index` 2 give 2 in front and 2 behind; four chunks with `index` 1 give 2
    // in front and 1 behind. Move relies on these staying fixed.
    indexFromCenterToFront = count - 1 - index;
    indexFromCenterToBack = index;
    if (chunkSize == 0) {
        if (count < 2) {
            throw Platform::InvalidOperationException(owner +
                                                      " needs two chunks to measure their size");
        }
        chunkSize = std::fabs(chunks[1]->position().x - chunks[0]->position().x);
    }
    // Has to follow the measuring above, as the default is half of the final chunk size.
    if (offsetTrigger == 0) offsetTrigger = chunkSize * 0.5f;
    backToFrontDistance = chunkSize * static_cast<float>(count);
    // The negated test catches zero, negative and NaN sizes; with size 0 a move would shift a
    // chunk by nothing.
    if (!(chunkSize > 0)) {
        throw Platform::InvalidOperationException(owner + " has chunks of size " +
                                                  std::to_string(chunkSize));
    }
    ready_ = true;
}

void EndlessWorldScroller::Update() {
    MoveIfNeeded();
}

int EndlessWorldScroller::NeededMove() const {
    if (!ready_ || target == nullptr) return 0;
    const float d = target->position().x - chunks[static_cast<std::size_t>(index)]->position().x;
    // An infinite distance would stay beyond the trigger after every move and keep UpdateNow
    // looping for ever.
    if (!std::isfinite(d)) return 0;
    if (d > offsetTrigger) return 1;
    if (d < -offsetTrigger) return -1;
    return 0;
}

void EndlessWorldScroller::Move(int direction) {
    const int count = static_cast<int>(chunks.size());
    const int moved = direction > 0 ? Utils::MathsUtils::Mod(index - indexFromCenterToBack, count)
                                    : Utils::MathsUtils::Mod(index + indexFromCenterToFront, count);
    // Along the world's x axis, whatever the chunk's rotation: the ring is measured and
    // followed in world x, and a chunk that leans (a decoration on a curved horizon) would
    // otherwise land off the ring.
    chunks[static_cast<std::size_t>(moved)]->Translate(
        Platform::Vector3{backToFrontDistance * static_cast<float>(direction), 0, 0});
    index = Utils::MathsUtils::Mod(index + direction, count);
}

void EndlessWorldScroller::MoveWholeLaps() {
    if (!ready_ || target == nullptr) return;
    const float centre = chunks[static_cast<std::size_t>(index)]->position().x;
    const float d = target->position().x - centre;
    if (!std::isfinite(d) || std::fabs(d) <= backToFrontDistance) return;
    // What whole laps of single moves would do, in one go: the centre chunk moves by the
    // laps and the others are laid out around it in ring order, a chunk apart. Laying them
    // out afresh (rather than moving each) keeps the ring whole even where a far target
    // leaves the positions too coarse to hold it.
    const float newCentre = centre + std::trunc(d / backToFrontDistance) * backToFrontDistance;
    const int count = static_cast<int>(chunks.size());
    for (int k = -indexFromCenterToBack; k <= indexFromCenterToFront; ++k) {
        Platform::Transform& chunk =
            *chunks[static_cast<std::size_t>(Utils::MathsUtils::Mod(index + k, count))];
        Platform::Vector3 position = chunk.position();
        position.x = newCentre + static_cast<float>(k) * chunkSize;
        chunk.SetPosition(position);
    }
}

bool EndlessWorldScroller::MoveIfNeeded() {
    const int direction = NeededMove();
    if (direction == 0) return false;
    Move(direction);
    return true;
}

void EndlessWorldScroller::UpdateNow() {
    MoveWholeLaps();
    // Within a lap of the target, one move per chunk at most brings the ring round it.
    const int count = static_cast<int>(chunks.size());
    int last = 0;
    for (int moves = 0; moves <= count; ++moves) {
        const int direction = NeededMove();
        if (direction == 0 || (last != 0 && direction != last)) return;
        Move(direction);
        last = direction;
    }
}

}  // namespace Zelkor::Gameplay
