/*
 * Recycles a fixed row of chunks so that it stays around a moving target. Awake checks and
 * measures the row, NeededMove compares the target with the centre chunk, and Move carries one end
 * chunk to the other end and shifts `index`. Update does at most one such move per call, while
 * UpdateNow repeats it within one call. Nothing moves until Awake has finished without an
 * exception.
 */
#include "gameplay/world/EndlessWorldScroller.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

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
    // With five chunks and `index` 2, going forward moves chunk 0 and going back moves chunk 4.
    // After wrapping to `index` 0, forward gives 0 - 2 = -2, which has to wrap to chunk 3.
    const int moved = direction > 0 ? Utils::MathsUtils::Mod(index - indexFromCenterToBack, count)
                                    : Utils::MathsUtils::Mod(index + indexFromCenterToFront, count);
    Platform::Transform& chunk = *chunks[static_cast<std::size_t>(moved)];
    // Along the chunk's own x axis.
    const float angle = chunk.rotation() * kDegreesToRadians;
    // A whole row length lands the chunk one size past the other end: five chunks of size 10 at x
    // -20 to 20 send the one at -20 to 30.
    const float distance = backToFrontDistance * static_cast<float>(direction);
    chunk.Translate(Platform::Vector3{std::cos(angle) * distance, std::sin(angle) * distance, 0});
    index = Utils::MathsUtils::Mod(index + direction, count);
}

bool EndlessWorldScroller::MoveIfNeeded() {
    const int direction = NeededMove();
    if (direction == 0) return false;
    Move(direction);
    return true;
}

void EndlessWorldScroller::UpdateNow() {
    int last = 0;
    for (int direction = NeededMove(); direction != 0; direction = NeededMove()) {
        // With size 10 and trigger 3, a target 5 past the centre causes a move forward and is then
        // 5 behind the new centre. The move back is not made, so the row keeps its last position.
        if (last != 0 && direction != last) return;
        Move(direction);
        last = direction;
    }
}

}  // namespace Zelkor::Gameplay
