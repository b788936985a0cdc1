#pragma once

#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class CanvasGroup;
}  // namespace Platform

namespace Zelkor::Gameplay::UI {

// The full-screen touch surface of the in-run menu. It passes presses, releases and drags
// on to whoever listens (the player), but only while the game runs (time scale above 0), a
// run exists and the parent's canvas group accepts input. The event data carries the
// current and the press position in screen pixels (origin bottom left).
class GameInputCapture : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IDragHandler {
public:
    static inline Platform::Event<Platform::PointerEventData&> OnTouchDown;
    static inline Platform::Event<Platform::PointerEventData&> OnTouchUp;
    static inline Platform::Event<Platform::PointerEventData&> OnTouchDrag;

    // The canvas group of the parent object (may be null: then input counts as on), found
    // when created.
    Platform::CanvasGroup* canvasGroup = nullptr;

    void Awake() override;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;

private:
    // Raises `event` with `eventData` when it has a listener and touches may reach the run.
    void Forward(const Platform::Event<Platform::PointerEventData&>& event,
                 Platform::PointerEventData& eventData) const;
};

}  // namespace Zelkor::Gameplay::UI
