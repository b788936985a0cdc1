#pragma once

#include <map>
#include <vector>

#include "platform/core/Vector2.h"

namespace Platform {

enum class PointerPhase { Down, Move, Up };

// One pointer (mouse button or finger) event, in screen pixels with the origin at the
// bottom left and y up.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

enum class Key { Escape, F11 };

// The input of one frame. Front ends queue events as they arrive; the runtime moves them
// into the frame at its start, so every component of a frame sees the same events.
class Input {
public:
    void Queue(const PointerEvent& event) { queuedPointers_.push_back(event); }
    void Queue(Key key) { queuedKeys_.push_back(key); }
    // Makes the queued events this frame's and updates which pointers are held.
    void BeginFrame();

    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    bool GetKeyDown(Key key) const;
    // Pointers held down after this frame's events, by id, at their last position.
    const std::map<int, Vector2>& pointersHeld() const { return held_; }

    // The current runtime's input.
    static Input& Current();

private:
    std::vector<PointerEvent> queuedPointers_;
    std::vector<Key> queuedKeys_;
    std::vector<PointerEvent> pointers_;
    std::vector<Key> keys_;
    std::map<int, Vector2> held_;
};

}  // namespace Platform
