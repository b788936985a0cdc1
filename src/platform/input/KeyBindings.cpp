/*
 * Keeps one constant table with a script name and a bit mask of actions for each key. Triggers and
 * Name index it directly by the key's enum value, so the rows must stay in Key's order, while
 * FromName searches it by name.
 */
#include <array>
#include <initializer_list>

#include "platform/input/KeyBindings.h"

namespace Platform {

namespace {

// The actions of a key as bits, one per Action.
constexpr unsigned Bits(std::initializer_list<Action> actions) {
    // Jump is bit 0 and Up is bit 4, so the Up key's mask is 1 + 16 = 17. An empty list gives 0, a
    // key that triggers no action.
    unsigned bits = 0;
    for (Action action : actions) bits |= 1u << static_cast<unsigned>(action);
    return bits;
}

struct Binding {
    Key key;
    std::string_view name;
    unsigned actions;
};

using A = Action;
// The desktop's keys and the gamepad's buttons, in Key's order.
constexpr std::array<Binding, kKeyCount> kBindings = {{
    {Key::Escape, "escape", Bits({A::Back})},
    {Key::F11, "f11", Bits({})},
    {Key::Space, "space", Bits({A::Jump})},
    {Key::Up, "up", Bits({A::Jump, A::Up})},
    {Key::Down, "down", Bits({A::Down})},
    {Key::Left, "left", Bits({A::Left})},
    {Key::Right, "right", Bits({A::Right})},
    {Key::W, "w", Bits({A::Jump})},
    {Key::Enter, "enter", Bits({A::Fire, A::Confirm})},
    {Key::RightCtrl, "rctrl", Bits({A::Fire})},
    {Key::F, "f", Bits({A::Fire})},
    {Key::P, "p", Bits({A::Pause})},
    {Key::PadA, "pad_a", Bits({A::Jump, A::Confirm})},
    {Key::PadB, "pad_b", Bits({A::Back})},
    {Key::PadX, "pad_x", Bits({A::Fire})},
    {Key::PadStart, "pad_start", Bits({A::Pause})},
    {Key::PadRightTrigger, "pad_rt", Bits({A::Fire})},
    {Key::PadUp, "pad_up", Bits({A::Up})},
    {Key::PadDown, "pad_down", Bits({A::Down})},
    {Key::PadLeft, "pad_left", Bits({A::Left})},
    {Key::PadRight, "pad_right", Bits({A::Right})},
}};

}  // namespace

bool KeyBindings::Triggers(Key key, Action action) {
    // The key is used as an index without a range check, so it must be one of Key's enumerators.
    return (kBindings[static_cast<std::size_t>(key)].actions &
            (1u << static_cast<unsigned>(action))) != 0;
}

std::string_view KeyBindings::Name(Key key) {
    return kBindings[static_cast<std::size_t>(key)].name;
}

std::optional<Key> KeyBindings::FromName(std::string_view name) {
    for (const Binding& binding : kBindings) {
        // The match is exact, including case: "Space" finds nothing.
        if (binding.name == name) return binding.key;
    }
    return std::nullopt;
}

std::string_view KeyBindings::AllNames() {
    // Written out apart from the table, so a key added there needs its name added here too.
    return "escape, f11, space, up, down, left, right, w, enter, rctrl, f, p, pad_a, pad_b, "
           "pad_x, pad_start, pad_rt, pad_up, pad_down, pad_left, pad_right";
}

}  // namespace Platform
