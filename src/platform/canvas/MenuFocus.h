#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/Rect.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

namespace Platform {

class DrawList;
class GameObject;
class Runtime;

// Walks the screens' controls with keys: an arrow (Action::Up/Down/Left/Right) moves the
// focus to the nearest control that way (when none has it, to the screen's largest
// control that is not a strip across the whole screen, such as a banner), and
// Action::Confirm taps the focused control as a pointer would: a press at its centre,
// released a frame later, through the same input as the mouse. A control can take the
// focus when a person could press it now (NamedControls) and it is in front at its
// centre, so controls behind a popup do not; a surface covering the whole screen is no
// control to focus. The focused control is outlined over the UI. The focus goes when its
// control can no longer take it, when a pointer goes down, and while another part of the
// game claims the keys (the run's controls). A service of the runtime: it acts after
// every component's update, on the frame's keys.
class MenuFocus {
public:
    // Outline width in pixels of the 960 x 540 reference screen.
    static constexpr float kOutline = 3;

    MenuFocus();
    MenuFocus(const MenuFocus&) = delete;
    MenuFocus& operator=(const MenuFocus&) = delete;
    ~MenuFocus();

    static MenuFocus& Of(Runtime& runtime);

    // The focused control, or null.
    GameObject* focused() const;
    // Its rectangle in screen pixels.
    std::optional<Rect> focusedRect() const;

    // Acts on the frame's keys (the runtime calls it after the routines).
    void Step();
    // Appends the outline of the focused control.
    void Draw(DrawList& out) const;

private:
    struct Target {
        GameObject* object;
        Rect rect;
        Vector2 center() const { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
    };
    void CollectTargets();
    const Target* Find(const GameObject* object) const;
    void Move(Vector2 direction);

    Runtime* runtime_ = nullptr;
    EventToken hook_ = 0;
    std::vector<Target> targets_;
    std::vector<GameObject*> walk_;  // kept to reuse its room
    GameObject* focus_ = nullptr;
    std::optional<Rect> focusRect_;
    std::optional<Vector2> releaseAt_;
};

}  // namespace Platform
