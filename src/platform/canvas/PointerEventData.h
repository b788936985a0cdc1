#pragma once

#include "platform/canvas/RaycastResult.h"
#include "platform/core/Vector2.h"

namespace Platform {

class GameObject;

// The state of one pointer (a mouse button or a finger) as the event system tracks it
// from press to release, handed to every pointer handler. Positions are screen pixels
// (origin bottom left, y up). Handlers may change `eligibleForClick` (a drag of their own
// can cancel the click) and `useDragThreshold`.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where it went down
    double clickTime = 0;   // real time of the last press
    int clickCount = 0;     // presses in a row on the same object, each within 0.3 s

    // The frontmost graphic under the pointer now, and at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object that took the press (the nearest down handler above the graphic hit, or
    // else the nearest click handler), the object hit, and the nearest drag handler.
    GameObject* pointerPress = nullptr;
    GameObject* lastPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;  // held down

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsDragging() const { return dragging; }
    // The object under the pointer now, or null.
    GameObject* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject; }
};

}  // namespace Platform
