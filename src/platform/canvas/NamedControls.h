#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace Platform {

class GameObject;
class Runtime;

// Finds UI controls by their object's name, as scripts and built-in players press them.
// A control is an element that reacts to pointers: a Button, or any other pointer-down
// or click handler.
class NamedControls {
public:
    // The screen centres (pixels, origin bottom left) of the controls called `name` that a
    // person could press now: active, under an enabled root canvas of `runtime`,
    // interactable (a Button's own switch and every canvas group above it; for other
    // handlers, the canvas groups) and with their centre on the screen. In reading order:
    // rows from the top of the screen down, each row left to right; controls whose
    // centres lie within half the height of a row's first control share its row.
    static std::vector<Vector2> Pressable(Runtime& runtime, const std::string& name);
    // Whether an active control of that name is on a canvas, pressable or not (a screen
    // still moving in has its controls locked).
    static bool Shown(Runtime& runtime, const std::string& name);

    // Whether `object` is a control (reacts to pointers) that is interactable now.
    static bool IsControl(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
};

}  // namespace Platform
