#pragma once

#include <cstddef>

namespace Platform {

// The keys and gamepad buttons the game reads. The gamepad's right trigger counts as a
// button, down past half its travel.
enum class Key {
    Escape,
    F11,
    Space,
    Up,
    Down,
    Left,
    Right,
    W,
    Enter,
    RightCtrl,
    F,
    P,
    PadA,
    PadB,
    PadX,
    PadStart,
    PadRightTrigger,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::PadRight) + 1;

// What a key does. In a run: jump (or climb), fire, pause. In menus: back, the four
// directions that move the focus, and confirm (presses the focused control).
enum class Action { Jump, Fire, Pause, Back, Up, Down, Left, Right, Confirm };

}  // namespace Platform
