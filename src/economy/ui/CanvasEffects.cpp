/*
 * Shows one-shot effects in front of the screens for callers that reach the canvas through the
 * static instance. Both public methods hand their own effect object to Play, which raises, places
 * and then shows it.
 */
#include "economy/ui/CanvasEffects.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::UI {

CanvasEffects* CanvasEffects::instance = nullptr;

namespace {

// Re-parenting under the same parent makes it the last sibling, drawn in front.
void BringToFront(Platform::GameObject& object) {
    object.SetParent(object.parent(), false);
}

}  // namespace

void CanvasEffects::Awake() {
    instance = this;
}

void CanvasEffects::OnDestroy() {
    // A canvas created later may already have taken over the instance, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void CanvasEffects::PlayPurchaseEffect(Platform::Vector2 position) {
    Play(purchaseEffect, position);
}

void CanvasEffects::PlayDoubleCoinsEffect(Platform::Vector2 position) {
    Play(doublePointsEfect, position);
}

void CanvasEffects::Play(Platform::GameObject* effect, Platform::Vector2 position) {
    // An unset effect returns before the canvas is reordered.
    if (effect == nullptr) return;
    BringToFront(gameObject());
    BringToFront(*effect);
    // Placed before it is shown, so the effect doesn't appear at its previous spot first.
    effect->transform().SetPosition({position.x, position.y, 0});
    effect->SetActive(true);
}

}  // namespace Product::UI
