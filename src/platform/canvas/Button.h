#pragma once

#include "platform/canvas/ColorBlock.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

class GameObject;
class Graphic;

// A clickable element: a click on it (or on a graphic under it without a nearer click
// handler) raises `onClick` while the button is interactable: its own switch is on and
// every canvas group above allows interaction. Its target graphic (by default the first
// graphic on its object) is tinted by state: normal, pressed while a pointer holds it,
// disabled while not interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint };

    Event<>& onClick() { return onClick_; }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own switch and the canvas groups above.
    bool IsInteractable() const;
    // Held down by a pointer now.
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }

    // Raises onClick as a pointer click would (only while active, enabled and interactable).
    void Click();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color StateColor() const;
    void FadeTo(Color tint, bool instant);

    Event<> onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* target_ = nullptr;
    GameObject* targetObject_ = nullptr;  // to tell whether the target still exists
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    double fadeStart_ = 0;
};

}  // namespace Platform
