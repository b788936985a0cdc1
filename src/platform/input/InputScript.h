#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace Platform {

// One line of an input script, at a time in seconds since start: a pointer press, move or
// release at a point given in 0..1 of the screen (origin bottom left), a key tapped (down,
// up at the next frame) or going down or up, a tap on the `index`-th control called
// `name`, or a menu to open by its name.
struct ScriptedInput {
    enum class Kind { PointerDown, PointerUp, PointerMove, Key, KeyDown, KeyUp, Press, Open };
    double time = 0;
    Kind kind = Kind::PointerDown;
    Vector2 point;    // 0..1 of the screen
    int pointer = 0;  // the pointer's id (0: the left mouse button, as taps use)
    Key key = Key::Escape;
    std::string name;  // Press: the control's name; Open: the menu's name
    int index = 1;     // Press: which of the controls of that name, from 1
    int line = 0;
};

// Reads input scripts, one event a line:
//   "T down X Y", "T move X Y", "T up X Y" (a pointer id may follow: "T down X Y 2"),
//   "T key NAME", "T keydown NAME", "T keyup NAME" (names: KeyBindings), "T press NAME",
//   "T press NAME:K", "T open MENU"
// Blank lines and lines starting with '#' are skipped. Anything else is refused with a
// FormatException naming the source and line number. Menu names are only checked to be
// one word here; the game knows which exist. Events are returned in time order (lines
// with equal times keep their order).
class InputScript {
public:
    static constexpr int kMaxPointerId = 63;
    static std::vector<ScriptedInput> Parse(std::string_view text, const std::string& source);
    // The longest script file read: hours of input at a line a frame.
    static constexpr std::size_t MAX_SCRIPT_BYTES = 8u << 20;
    static std::vector<ScriptedInput> ParseFile(const std::string& path);
    // The pointer event of a scripted press, move or release on a screen of the given size.
    static PointerEvent ToPointerEvent(const ScriptedInput& input, int screenWidth,
                                       int screenHeight);
};

}  // namespace Platform
