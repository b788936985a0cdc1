#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/PointerEventData.h"
#include "platform/canvas/RaycastResult.h"
#include "platform/core/Event.h"
#include "platform/input/Input.h"

namespace Platform {

class GameObject;
class Runtime;

// Turns the frame's pointer events into UI events (a service of the runtime, made with
// the first canvas). It runs at the start of every frame, before any component's update,
// so a click reaches its screen in the frame it happened. Each pointer id has its own
// state, so several fingers act at once. For each pointer event, in order:
//   down  the frontmost raycast target is hit (see CanvasSystem::Raycast); the nearest
//         down handler at or above it gets OnPointerDown and becomes the press target
//         (else the nearest click handler does, silently); the nearest drag handler is
//         remembered as the drag target
//   move  once the pointer is `dragThreshold()` pixels from where it went down, the drag
//         target gets OnBeginDrag and the press stops being a click (a press target other
//         than the drag target gets its OnPointerUp then); every move of a dragging
//         pointer gives OnDrag
//   up    the press target gets OnPointerUp; if the press is still a click and the
//         pointer is over the same press target, it gets OnPointerClick; a dragging
//         pointer's drag target gets OnEndDrag
// Without a drag target a press stays a click however far the pointer moves.
class EventSystem {
public:
    static constexpr float kDefaultPixelDragThreshold = 10;
    static constexpr double kMultiClickInterval = 0.3;

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    static EventSystem& Of(Runtime& runtime);
    static EventSystem& Current();

    // Off: pointer events are ignored (pointers held stay as they are).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // The drag threshold in pixels of the 960 x 540 reference screen; the pixels it is on
    // the real screen grow with the canvas scale.
    float pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    float dragThreshold() const;

    // Handles a list of pointer events now (the runtime's frame does it with its input).
    void Process(const std::vector<PointerEvent>& events);

    // Whether the pointer's latest event (of this frame, for a released pointer) fell on a
    // UI raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    // The same for any pointer.
    bool IsPointerOverGameObject() const;
    // The tracked state of a pointer (held, hovering, or released this frame), or null.
    const PointerEventData* GetPointerData(int pointerId) const;
    // The frontmost raycast target under a screen point.
    RaycastResult Raycast(Vector2 screenPoint) const;

private:
    struct Slot {
        std::unique_ptr<PointerEventData> data;
        bool released = false;  // let go of; forgotten at the next processing
    };
    Slot& SlotFor(int pointerId);
    bool Alive(const GameObject* object) const;
    void Press(PointerEventData& data, Vector2 position);
    void Move(PointerEventData& data, Vector2 position);
    void Release(PointerEventData& data, Vector2 position);
    void ProcessDrag(PointerEventData& data);
    void DropDeadObjects(PointerEventData& data) const;

    Runtime* runtime_ = nullptr;
    EventToken frameHook_ = 0;
    bool enabled_ = true;
    float pixelDragThreshold_ = kDefaultPixelDragThreshold;
    std::map<int, Slot> pointers_;
    // What a forgotten pointer last pressed, so its next press can count as a repeat.
    struct ClickHistory {
        GameObject* lastPress = nullptr;
        double clickTime = 0;
        int clickCount = 0;
    };
    std::map<int, ClickHistory> history_;
};

}  // namespace Platform
