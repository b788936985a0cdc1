#pragma once

#include <optional>
#include <string_view>

#include "platform/input/Key.h"

namespace Platform {

// The key map and the keys' names in input scripts ("space", "enter", "pad_a", ...).
class KeyBindings {
public:
    static bool Triggers(Key key, Action action);
    static std::string_view Name(Key key);
    static std::optional<Key> FromName(std::string_view name);
    // Every name, comma separated, for messages.
    static std::string_view AllNames();
};

}  // namespace Platform
