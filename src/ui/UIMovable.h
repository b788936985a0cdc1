#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "ui/IUIMovable.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// Slides its UI element in from a screen edge and out to one when its menu changes. The
// element's resting placement (anchored position, pivot, anchors) is taken when the
// component is created; moved to an edge, the element lies just outside its parent's
// rectangle, touching that edge. A move-in eases out over the menu manager's
// MOVE_IN_TIME, a move-out eases in over its MOVE_OUT_TIME (the defaults without a
// manager), both on real time, so menus move while the game is paused. A move in one
// direction while the other runs starts from where the element is.
class UIMovable : public Platform::Component, public IUIMovable {
public:
    enum class ScreenEdge { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

    // Edges used by MoveIn() and MoveOut(hide).
    ScreenEdge moveInFromEdge = ScreenEdge::None;
    ScreenEdge moveOutToEdge = ScreenEdge::None;

    // The resting placement, taken when created.
    Platform::Vector2 originalPosition;
    Platform::Vector2 originalPivot;
    Platform::Vector2 originalAnchorMin;
    Platform::Vector2 originalAnchorMax;
    // The placement at the start and at the end of the running transition.
    Platform::Vector2 sourcePosition;
    Platform::Vector2 sourcePivot;
    Platform::Vector2 sourceAnchorMin;
    Platform::Vector2 sourceAnchorMax;
    Platform::Vector2 targetPosition;
    Platform::Vector2 targetPivot;
    Platform::Vector2 targetAnchorMin;
    Platform::Vector2 targetAnchorMax;
    // Real time when the running transition started.
    float transitionStartTime = 0;
    // Duration of the running transition; 0 = not moving.
    float transitionTime = 0;
    // The running or last transition is a move-in.
    bool isMovingIn = false;
    // A move-in completed and the element has not left since.
    bool isOnScreen = false;
    // Deactivate the element at the end of the move-out.
    bool shouldHide = true;

    // MoveInFrom(moveInFromEdge).
    void MoveIn() override;
    // Slides in from `edge` to the resting placement; nothing more than clearing
    // shouldHide when on screen or already moving in.
    void MoveInFrom(ScreenEdge edge);
    // MoveOutTo(moveOutToEdge, hide).
    void MoveOut(bool hide) override;
    // Slides out from the resting placement (or from where a move-in has got to) to
    // `edge`; ignored while moving out. With `hide` the element is deactivated at the end.
    void MoveOutTo(ScreenEdge edge, bool hide);
    // Deactivates the element when `force` or shouldHide.
    void Hide(bool force) override;
    bool IsMoving() const override { return transitionTime != 0; }
    // Clears shouldHide and, unless a move-in is running or was the last, freezes the
    // move-out where it is with the element counted as on screen.
    void StopMovingOut() override;

    // `position` with the coordinate that crosses `edge` set to 0.
    static Platform::Vector2 SetPositionToEdge(Platform::Vector2 position, ScreenEdge edge);
    // `pivot` moved to the side of the element facing away from `edge`'s outside: Left
    // x = 1, Right x = 0, Top y = 0, Bottom y = 1.
    static Platform::Vector2 SetPivotToEdge(Platform::Vector2 pivot, ScreenEdge edge);
    // `anchor` on `edge` of the parent: Left x = 0, Right x = 1, Top y = 1, Bottom y = 0.
    static Platform::Vector2 SetAnchorToEdge(Platform::Vector2 anchor, ScreenEdge edge);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Platform::RectTransform& Rect() const;
    void Place(Platform::Vector2 position, Platform::Vector2 pivot, Platform::Vector2 anchorMin,
               Platform::Vector2 anchorMax);
    void TakeCurrentAsSource();
    void TakeEdgeAsSource(ScreenEdge edge);
    void StartTransition(float duration);
};

}  // namespace Zelkor::UI
