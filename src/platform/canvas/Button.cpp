/*
 * Turns pointer events into clicks and tints a target graphic to show the button's state. The
 * pointer handlers keep pressed_, StateColor() picks the colour from it, and Update() feeds that
 * to FadeTo() and moves the tint along. Enabling and disabling set the tint at once.
 */
#include "platform/canvas/Button.h"

#include <algorithm>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {
double Now() {
    return Runtime::Current().clock().realtimeSinceStartup();
}
}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::targetGraphic() const {
    // target_ may dangle once its object is destroyed, so the object's saved address is checked
    // before the pointer is handed out.
    if (target_ == nullptr || !Runtime::Current().IsAlive(targetObject_)) return nullptr;
    return target_;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetObject_ = graphic != nullptr ? &graphic->gameObject() : nullptr;
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick_.Raise();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Click();
}

void Button::Awake() {
    if (target_ == nullptr) SetTargetGraphic(GetComponent<Graphic>());
}

Color Button::StateColor() const {
    // Disabled wins over pressed, and the multiplier scales alpha too.
    Color c = !IsInteractable() ? colors_.disabledColor
              : pressed_        ? colors_.pressedColor
                                : colors_.normalColor;
    float m = colors_.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Button::FadeTo(Color tint, bool instant) {
    Graphic* target = targetGraphic();
    if (target == nullptr) return;
    if (instant || colors_.fadeDuration <= 0) {
        fadeFrom_ = fadeTo_ = tint;
        target->SetTintColor(tint);
        return;
    }
    // Update() asks for this each frame; restarting the fade for an unchanged goal would keep it
    // from finishing. A new goal starts from the tint shown now, so a fade reversed halfway does
    // not jump.
    if (tint == fadeTo_) return;
    fadeFrom_ = target->tintColor();
    fadeTo_ = tint;
    fadeStart_ = Now();
}

void Button::OnEnable() {
    if (transition_ == Transition::ColorTint) FadeTo(StateColor(), true);
}

void Button::OnDisable() {
    pressed_ = false;
    if (transition_ == Transition::ColorTint) FadeTo(Color::White(), true);
}

void Button::Update() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* target = targetGraphic();
    if (target == nullptr) return;
    FadeTo(StateColor(), false);
    if (colors_.fadeDuration <= 0) return;
    // With a duration of 0.2 s, 0.05 s in gives t = 0.25; past the end t stays at 1.
    float t = static_cast<float>((Now() - fadeStart_) / colors_.fadeDuration);
    target->SetTintColor(Color::Lerp(fadeFrom_, fadeTo_, std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace Platform
