#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputScript.h"
#include "ui/Menu.h"

namespace App {

// A menu opened from outside the game's screens, as a link from a notification opens it:
// a popup is shown over what is on screen, any other menu is toggled to (nothing when it
// is already current). Input scripts name them in "T open MENU".
class MenuLink {
public:
    // The menu of that exact Menu name; absent for unknown names and for the two values
    // that are not screens (None, InterstitialPopupMenu).
    static std::optional<Zelkor::UI::Menu> Find(std::string_view name);
    // Popups are the values whose names say so.
    static bool IsPopup(Zelkor::UI::Menu menu);
    // Opens `menu` through the menu manager; a warning when there is none.
    static void Open(Zelkor::UI::Menu menu);
    // Opens the menu of that name (one Find accepts).
    static void Open(const std::string& name);
    // Checks every "open" line of a script read from `source`: an unknown menu name is a
    // Platform::FormatException naming the source, the line and the name.
    static void CheckScript(const std::vector<Platform::ScriptedInput>& events,
                            const std::string& source);
};

}  // namespace App
