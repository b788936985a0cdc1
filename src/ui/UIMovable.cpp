/*
 * Slides an element between an edge of its parent and its resting placement by interpolating
 * position, pivot and anchors together. Awake records the resting placement, from which the edge
 * placements are derived, so it has to run before a move. A move-in or move-out fills the source
 * and target sets and StartTransition stamps the time; Update then does the movement and settles
 * the flags. A positive transitionTime marks a running transition and isMovingIn its direction,
 * which is how a request to reverse is recognised.
 */
#include "ui/UIMovable.h"

#include <algorithm>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/UIManager.h"
#include "utils/EaseUtils.h"

namespace Zelkor::UI {

using Platform::Vector2;

namespace {

float RealTimeNow() {
    return static_cast<float>(Platform::Time::realtimeSinceStartup());
}

float MoveInTime() {
    return UIManager::instance != nullptr ? UIManager::instance->MOVE_IN_TIME
                                          : UIManager::DEFAULT_MOVE_IN_TIME;
}

float MoveOutTime() {
    return UIManager::instance != nullptr ? UIManager::instance->MOVE_OUT_TIME
                                          : UIManager::DEFAULT_MOVE_OUT_TIME;
}

}  // namespace

Platform::RectTransform& UIMovable::Rect() const {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
    if (rect == nullptr) {
        throw Platform::InvalidOperationException("The moving element \"" + gameObject().name() +
                                                  "\" has no layout rectangle");
    }
    return *rect;
}

void UIMovable::Awake() {
    const Platform::RectTransform& rect = Rect();
    originalPosition = rect.anchoredPosition();
    originalPivot = rect.pivot();
    originalAnchorMin = rect.anchorMin();
    originalAnchorMax = rect.anchorMax();
}

void UIMovable::OnEnable() {
    // MoveInFrom returns early for an element on screen, so this lets one that was deactivated and
    // activated again slide in anew.
    isOnScreen = false;
}

// The three edge helpers work together. For Left, anchor x 0 and pivot x 1 with position x 0 put
// the element's right side on the parent's left edge; the other axis keeps its resting value.
Vector2 UIMovable::SetPositionToEdge(Vector2 position, ScreenEdge edge) {
    switch (edge) {
        case ScreenEdge::Left:
        case ScreenEdge::Right:
            position.x = 0;
            break;
        case ScreenEdge::Top:
        case ScreenEdge::Bottom:
            position.y = 0;
            break;
        case ScreenEdge::None:
            break;
    }
    return position;
}

Vector2 UIMovable::SetPivotToEdge(Vector2 pivot, ScreenEdge edge) {
    switch (edge) {
        case ScreenEdge::Left:
            pivot.x = 1;
            break;
        case ScreenEdge::Right:
            pivot.x = 0;
            break;
        case ScreenEdge::Top:
            pivot.y = 0;
            break;
        case ScreenEdge::Bottom:
            pivot.y = 1;
            break;
        case ScreenEdge::None:
            break;
    }
    return pivot;
}

Vector2 UIMovable::SetAnchorToEdge(Vector2 anchor, ScreenEdge edge) {
    switch (edge) {
        case ScreenEdge::Left:
            anchor.x = 0;
            break;
        case ScreenEdge::Right:
            anchor.x = 1;
            break;
        case ScreenEdge::Top:
            anchor.y = 1;
            break;
        case ScreenEdge::Bottom:
            anchor.y = 0;
            break;
        case ScreenEdge::None:
            break;
    }
    return anchor;
}

void UIMovable::Place(Vector2 position, Vector2 pivot, Vector2 anchorMin, Vector2 anchorMax) {
    Platform::RectTransform& rect = Rect();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
}

void UIMovable::TakeCurrentAsSource() {
    const Platform::RectTransform& rect = Rect();
    sourcePosition = rect.anchoredPosition();
    sourcePivot = rect.pivot();
    sourceAnchorMin = rect.anchorMin();
    sourceAnchorMax = rect.anchorMax();
}

void UIMovable::TakeEdgeAsSource(ScreenEdge edge) {
    sourcePosition = SetPositionToEdge(originalPosition, edge);
    sourcePivot = SetPivotToEdge(originalPivot, edge);
    sourceAnchorMin = SetAnchorToEdge(originalAnchorMin, edge);
    sourceAnchorMax = SetAnchorToEdge(originalAnchorMax, edge);
}

void UIMovable::StartTransition(float duration) {
    transitionStartTime = RealTimeNow();
    transitionTime = duration;
    // Placed at the source at once rather than at the next Update. The duration must be above 0,
    // as 0 means not moving and Update would never carry the element on.
    Place(sourcePosition, sourcePivot, sourceAnchorMin, sourceAnchorMax);
}

void UIMovable::MoveIn() {
    MoveInFrom(moveInFromEdge);
}

void UIMovable::MoveInFrom(ScreenEdge edge) {
    shouldHide = false;
    if (isOnScreen) return;
    if (transitionTime > 0) {
        if (isMovingIn) return;
        TakeCurrentAsSource();  // reverses a move-out from where it has got to
    } else {
        TakeEdgeAsSource(edge);
    }
    targetPosition = originalPosition;
    targetPivot = originalPivot;
    targetAnchorMin = originalAnchorMin;
    targetAnchorMax = originalAnchorMax;
    isMovingIn = true;
    // A reversed move still gets the full duration, however short the way left.
    StartTransition(MoveInTime());
}

void UIMovable::MoveOut(bool hide) {
    MoveOutTo(moveOutToEdge, hide);
}

void UIMovable::MoveOutTo(ScreenEdge edge, bool hide) {
    // Set even when the call is ignored below, so a repeated request can still change whether the
    // element is deactivated at the end.
    shouldHide = hide;
    if (transitionTime > 0) {
        if (!isMovingIn) return;
        TakeCurrentAsSource();  // turns a move-in back from where it has got to
    } else {
        sourcePosition = originalPosition;
        sourcePivot = originalPivot;
        sourceAnchorMin = originalAnchorMin;
        sourceAnchorMax = originalAnchorMax;
    }
    isMovingIn = false;
    isOnScreen = false;
    targetPosition = SetPositionToEdge(originalPosition, edge);
    targetPivot = SetPivotToEdge(originalPivot, edge);
    targetAnchorMin = SetAnchorToEdge(originalAnchorMin, edge);
    targetAnchorMax = SetAnchorToEdge(originalAnchorMax, edge);
    StartTransition(MoveOutTime());
}

void UIMovable::Hide(bool force) {
    if (force || shouldHide) gameObject().SetActive(false);
}

void UIMovable::StopMovingOut() {
    shouldHide = false;
    if (isMovingIn) return;
    transitionTime = 0;
    // Makes the next MoveInFrom return early, so the element stays where it was stopped.
    isOnScreen = true;
}

void UIMovable::Update() {
    if (transitionTime <= 0) return;
    const float t = std::min((RealTimeNow() - transitionStartTime) / transitionTime, 1.0f);
    const float eased = isMovingIn ? Utils::EaseUtils::EaseOut(t) : Utils::EaseUtils::EaseIn2(t);
    const float e = std::clamp(eased, 0.0f, 1.0f);
    // With resting position x 100, pivot x 0.5 and anchor x 0.5, a move-in from Left at e = 0.5
    // gives 50, 0.75 and 0.25.
    Place(sourcePosition + (targetPosition - sourcePosition) * e,
          sourcePivot + (targetPivot - sourcePivot) * e,
          sourceAnchorMin + (targetAnchorMin - sourceAnchorMin) * e,
          sourceAnchorMax + (targetAnchorMax - sourceAnchorMax) * e);
    // Since t is capped at 1, both easing curves must reach 1 there; otherwise the transition
    // would never end.
    if (e >= 1) {
        transitionTime = 0;
        isOnScreen = isMovingIn;
        if (!isMovingIn) Hide(false);
        // Comes after Hide, so an element being deactivated is not seen jumping back to its
        // resting placement. After a move-in this also removes any rounding left by the
        // interpolation.
        Place(originalPosition, originalPivot, originalAnchorMin, originalAnchorMax);
    }
}

}  // namespace Zelkor::UI
