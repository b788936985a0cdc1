#pragma once

namespace Zelkor::UI {

// What screens ask of a moving UI element (UIMovable) when their menu changes. Screens
// find these on their objects with GetComponent / GetComponentsInChildren, so the moving
// component derives from Platform::Component and from this interface.
//   MoveIn()          slide in from the element's edge; on an element already on screen
//                     it only cancels a pending hide
//   MoveOut(hide)     slide out to the element's edge; `hide` deactivates the element at
//                     the end of the move
//   Hide(force)       deactivate the element when `force`, or when its last move-out was
//                     told to hide
//   IsMoving()        a move is running
//   StopMovingOut()   a running move-out stops where it is and the element stays shown
//                     (counted as on screen, so a following MoveIn does nothing)
// Durations are the menu manager's MOVE_IN_TIME and MOVE_OUT_TIME, on the real-time clock.
class IUIMovable {
public:
    virtual ~IUIMovable() = default;
    virtual void MoveIn() = 0;
    virtual void MoveOut(bool hide) = 0;
    virtual void Hide(bool force) = 0;
    virtual bool IsMoving() const = 0;
    virtual void StopMovingOut() = 0;
};

}  // namespace Zelkor::UI
