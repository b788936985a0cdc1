#pragma once

#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/core/Event.h"
#include "platform/input/Key.h"
#include "platform/scene/Component.h"

namespace Platform {
class CanvasGroup;
}  // namespace Platform

namespace Zelkor::Gameplay::UI {

// The full-screen touch surface of the in-run menu. It passes presses, releases and drags
// on to whoever listens (the player), but only while the game runs (time scale above 0), a
// run exists and the parent's canvas group accepts input. The event data carries the
// current and the press position in screen pixels (origin bottom left).
// Keys and gamepad buttons take the same way: a jump key (Action::Jump) is a touch on the
// middle of the left half, held while the key is, and a fire key (Action::Fire) one on
// the middle of the right half. While they reach the run, the frame's keys are claimed,
// so the menu focus does not also act on them. A key's release always follows its press.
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
    void Update() override;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;

    // Pointer ids of the touches made by keys.
    static constexpr int kJumpKeyPointer = -1;
    static constexpr int kFireKeyPointer = -2;

private:
    // A touch made by keys of one action, at a fixed point of the screen.
    struct KeyTouch {
        Platform::PointerEventData data;
        bool down = false;
    };
    // Whether touches may reach the run now.
    bool Accepts() const;
    // Raises `event` with `eventData` when it has a listener and touches may reach the run.
    void Forward(const Platform::Event<Platform::PointerEventData&>& event,
                 Platform::PointerEventData& eventData) const;
    // Presses or lets go of `touch` as the keys of `action` went down or came up.
    void FollowKeys(KeyTouch& touch, Platform::Action action, float x);

    KeyTouch jumpKeys_;
    KeyTouch fireKeys_;
};

}  // namespace Zelkor::Gameplay::UI
