/*
 * Scrolls a point sideways from drags, with inertia, snapping and edges that push back. The
 * pointer handlers only record positions, times and snap state; FixedUpdate turns the recorded
 * movement into a velocity and moves the point. Velocity is in units per fixed step, not per
 * second, so the tuning depends on the step length.
 */
#include "ui/ScrollingDragInputCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "utils/MathsUtils.h"

namespace Zelkor::UI {

namespace {

float PhysicsClockNow() {
    return static_cast<float>(Platform::Time::fixedTime());
}

}  // namespace

void ScrollingDragInputCapture::Awake() {
    // Converts pixels to canvas units: on a screen twice the reference width the factor is 0.5, so
    // a 100-pixel drag counts as 50.
    positionScalingFactor =
        Platform::Canvas::kReferenceWidth / static_cast<float>(Platform::Screen::width());
}

void ScrollingDragInputCapture::OnEnable() {
    lastInteractionTime = PhysicsClockNow();
    SetScrollingPoint(0);
}

void ScrollingDragInputCapture::SetScrollingPoint(float newX) {
    if (scrollingPoint != nullptr) Utils::MathsUtils::SetX(*scrollingPoint, newX);
}

void ScrollingDragInputCapture::OnBeginDrag(Platform::PointerEventData& eventData) {
    touchId = eventData.pointerId;
    // FixedUpdate overwrites the velocity while snapped, so a drag must drop the snap target to
    // take effect.
    snapTo = NO_SNAP;
    lastPosition = eventData.pressPosition.x * positionScalingFactor;
    lastInteractionTime = PhysicsClockNow();
    isDragging = true;
}

void ScrollingDragInputCapture::OnDrag(Platform::PointerEventData& eventData) {
    if (eventData.pointerId != touchId) return;
    // A finger that moves this much is scrolling, so the buttons under it must not fire.
    if (eventData.delta.sqrMagnitude() > clickDeltaSqr) eventData.eligibleForClick = false;
    snapTo = NO_SNAP;
    currentPosition = eventData.position.x * positionScalingFactor;
    lastInteractionTime = PhysicsClockNow();
}

void ScrollingDragInputCapture::OnEndDrag(Platform::PointerEventData&) {
    lastInteractionTime = PhysicsClockNow();
    isDragging = false;
}

void ScrollingDragInputCapture::FixedUpdate() {
    const float drag = (currentPosition - lastPosition) * dragSpeedFactor;
    // With damping 0.1, a velocity of 10 decays to 9; a drag of 4 then changes nothing, 12
    // replaces it, and so does -1, since a reversal wins at once.
    velocity *= 1 - damping;
    // A drag faster than the decaying inertia takes over.
    if ((drag > 0 && drag > velocity) || (drag < 0 && drag < velocity)) velocity = drag;

    if (scrollingPoint != nullptr) {
        const float x = scrollingPoint->anchoredPosition().x;
        // The step shrinks with the distance: at snapForce 0.2, 50 units away moves 10, then 40
        // away moves 8.
        if (isSnapped()) velocity = (snapTo - x) * snapForce;
        if (x < minX) {
            // The stronger inward push wins: 20 units past the edge at factor 0.1 gives 2, but
            // arriving at -10 with edgeBumpDamping 0.5 gives a bounce of 5.
            velocity = std::max((minX - x) * edgeFixVelocityFactor,
                                std::fabs(velocity) * (1 - edgeBumpDamping));
        } else if (x > maxX) {
            // Inward is negative at this edge, so min picks the stronger push.
            velocity = std::min((maxX - x) * edgeFixVelocityFactor,
                                -std::fabs(velocity) * (1 - edgeBumpDamping));
        }
        Utils::MathsUtils::SetX(*scrollingPoint, x + velocity);
    }
    // Without this the same finger movement would be applied again on the next step.
    lastPosition = currentPosition;
}

}  // namespace Zelkor::UI
