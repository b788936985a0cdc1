#pragma once

#include <limits>

#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// Turns horizontal drags into the x of a scrolling point, with inertia that decays every
// physics step, springs that pull it back inside [minX, maxX] and an optional snap target
// it glides to. It moves on physics steps, so it rests while the time scale is 0. Drags of
// other objects can be forwarded to its handlers (the item lists do it for their slots).
class ScrollingDragInputCapture : public Platform::Component,
                                  public Platform::IBeginDragHandler,
                                  public Platform::IDragHandler,
                                  public Platform::IEndDragHandler {
public:
    static constexpr float NO_SNAP = -std::numeric_limits<float>::infinity();

    // The element whose x is scrolled.
    Platform::RectTransform* scrollingPoint = nullptr;
    // Drag distance to scroll distance.
    float dragSpeedFactor = 1;
    // Fraction of the velocity lost per physics step.
    float damping = 0.5f;
    // Fraction of the velocity lost when bouncing off an end of the range.
    float edgeBumpDamping = 0.5f;
    // Strength of the spring pulling the point back inside the range.
    float edgeFixVelocityFactor = 0.2f;
    float minX = 0;
    float maxX = 0;
    // Where x snaps to; NO_SNAP (negative infinity) for nowhere.
    float snapTo = NO_SNAP;
    // Fraction of the remaining distance moved per physics step while snapping.
    float snapForce = 0.1f;
    // Physics-clock seconds of the last drag event or enabling.
    float lastInteractionTime = 0;
    bool isDragging = false;
    // Squared pointer movement in one event above which the press is no longer a click.
    float clickDeltaSqr = 4;
    // The pointer that started the drag.
    int touchId = 0;
    // Canvas units per physics step.
    float velocity = 0;
    // Scaled pointer x now and at the previous step.
    float currentPosition = 0;
    float lastPosition = 0;
    // Screen pixels to canvas units: 960 / the screen width, set when created.
    float positionScalingFactor = 1;

    // A snap target is set.
    bool isSnapped() const { return snapTo != NO_SNAP; }

    void SetScrollingPoint(float newX);

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace Zelkor::UI
