#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Product::UI {

// The effects canvas over every screen: a burst where coins were spent and a "x2" where
// doubled coins were paid. Each effect is an object whose animation plays when it is shown
// and hides it again at its end; playing one brings the canvas and the effect to the
// front, places the effect at a screen point and shows it.
class CanvasEffects : public Platform::Component {
public:
    static CanvasEffects* instance;

    // Scene values: the effect objects (children of the effects canvas), or null.
    Platform::GameObject* purchaseEffect = nullptr;
    Platform::GameObject* doublePointsEfect = nullptr;

    // At a screen point (pixels, origin bottom left).
    void PlayPurchaseEffect(Platform::Vector2 position);
    void PlayDoubleCoinsEffect(Platform::Vector2 position);

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(Platform::GameObject* effect, Platform::Vector2 position);
};

}  // namespace Product::UI
