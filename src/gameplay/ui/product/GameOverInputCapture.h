#pragma once

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Product::UI {

// A tap catcher on the game-over screen: a tap raises OnClick. It is only there for a
// listener: while nothing listens to OnClick it switches itself off, so taps pass to what
// lies behind it.
class GameOverInputCapture : public Platform::Component, public Platform::IPointerClickHandler {
public:
    static inline Platform::Event<> OnClick;

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // Deactivates its object while OnClick has no listener.
    void Update() override;
};

}  // namespace Product::UI
