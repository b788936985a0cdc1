#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/Key.h"

namespace Platform {

enum class PointerPhase { Down, Move, Up };

// One pointer (mouse button or finger) event, in screen pixels with the origin at the
// bottom left and y up.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

// A key or gamepad button going down or coming up.
struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
};

// The input of one frame. Front ends queue events as they arrive; the runtime moves them
// into the frame at its start, so every component of a frame sees the same events.
// Keys and gamepad buttons count by what they do (KeyBindings): a key that is down
// counts as held until its release arrives.
class Input {
public:
    void Queue(const PointerEvent& event) { queuedPointers_.push_back(event); }
    // A key going down (its release may follow in a later frame, or never for a tap).
    void Queue(Key key) { queuedKeys_.push_back({key, true}); }
    void Queue(const KeyEvent& event) { queuedKeys_.push_back(event); }
    // Makes the queued events this frame's and updates which pointers and keys are held.
    void BeginFrame();

    // Events queued for the next frame so far (front ends record what they queued).
    std::size_t queuedPointerCount() const { return queuedPointers_.size(); }
    std::size_t queuedKeyCount() const { return queuedKeys_.size(); }
    const std::vector<PointerEvent>& queuedPointerEvents() const { return queuedPointers_; }
    const std::vector<KeyEvent>& queuedKeyEvents() const { return queuedKeys_; }

    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    // Held after this frame's events.
    bool GetKey(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    // By what the keys do: one of the action's keys went down (or up) this frame, or is held.
    bool GetActionDown(Action action) const;
    bool GetActionUp(Action action) const;
    bool GetAction(Action action) const;
    // Pointers held down after this frame's events, by id, at their last position.
    const std::map<int, Vector2>& pointersHeld() const { return heldPointers_; }

    // A part of the game that acts on this frame's keys (the run's controls) claims them,
    // so a later reader (menu focus) leaves them alone. Cleared at the start of each frame.
    void ClaimKeys() { keysClaimed_ = true; }
    bool keysClaimed() const { return keysClaimed_; }

    // The current runtime's input.
    static Input& Current();

private:
    std::vector<PointerEvent> queuedPointers_;
    std::vector<KeyEvent> queuedKeys_;
    std::vector<PointerEvent> pointers_;
    std::vector<KeyEvent> keys_;
    std::array<bool, kKeyCount> held_{};
    std::map<int, Vector2> heldPointers_;
    bool keysClaimed_ = false;
};

}  // namespace Platform
