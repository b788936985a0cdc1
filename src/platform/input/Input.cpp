/*
 * Turns the events queued since the last frame into one fixed view of input and answers key and
 * action queries from it. BeginFrame has to run before a frame's queries: the down and up queries
 * scan that frame's event list, while the held queries read state carried over from frame to
 * frame.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/KeyBindings.h"
#include "platform/scene/Runtime.h"

namespace Platform {

void Input::BeginFrame() {
    // Swapping and then clearing drops the last frame's events while both vectors keep their
    // storage.
    pointers_.swap(queuedPointers_);
    queuedPointers_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
    keysClaimed_ = false;
    for (const PointerEvent& e : pointers_) {
        if (e.phase == PointerPhase::Up) {
            heldPointers_.erase(e.pointerId);
        } else {
            heldPointers_[e.pointerId] = e.position;
        }
    }
    // Applied in arrival order, so a key that goes down and up in one frame ends as not held,
    // though GetKeyDown and GetKeyUp both report it.
    for (const KeyEvent& e : keys_) held_[static_cast<std::size_t>(e.key)] = e.down;
}

bool Input::GetKeyDown(Key key) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [key](const KeyEvent& e) { return e.key == key && e.down; });
}

bool Input::GetKeyUp(Key key) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [key](const KeyEvent& e) { return e.key == key && !e.down; });
}

bool Input::GetActionDown(Action action) const {
    return std::any_of(keys_.begin(), keys_.end(), [action](const KeyEvent& e) {
        return e.down && KeyBindings::Triggers(e.key, action);
    });
}

bool Input::GetActionUp(Action action) const {
    return std::any_of(keys_.begin(), keys_.end(), [action](const KeyEvent& e) {
        return !e.down && KeyBindings::Triggers(e.key, action);
    });
}

bool Input::GetAction(Action action) const {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (held_[i] && KeyBindings::Triggers(static_cast<Key>(i), action)) return true;
    }
    return false;
}

Input& Input::Current() {
    return Runtime::Current().input();
}

}  // namespace Platform
