/*
 * Swaps the events queued since the last frame into the frame's own lists, then replays the
 * pointer events in order to keep the held set current.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace Platform {

void Input::BeginFrame() {
    pointers_.swap(queuedPointers_);
    queuedPointers_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
    for (const PointerEvent& e : pointers_) {
        if (e.phase == PointerPhase::Up) {
            // Erasing an id that is not held does nothing.
            held_.erase(e.pointerId);
        } else {
            held_[e.pointerId] = e.position;
        }
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

Input& Input::Current() {
    return Runtime::Current().input();
}

}  // namespace Platform
