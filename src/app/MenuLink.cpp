/*
 * Maps menu names to Menu values and opens menus through the UI manager. CheckScript resolves
 * names with the same Find that opening by name uses, so an accepted script has no open event
 * whose name would later be ignored.
 */
#include "app/MenuLink.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "ui/UIManager.h"
#include "utils/EnumNames.h"

namespace App {

using Zelkor::UI::Menu;

std::optional<Menu> MenuLink::Find(std::string_view name) {
    for (const auto& [menu, menuName] : Zelkor::Utils::EnumNames<Menu>::entries) {
        if (menuName != name) continue;
        if (menu == Menu::None || menu == Menu::InterstitialPopupMenu) return std::nullopt;
        return menu;
    }
    return std::nullopt;
}

bool MenuLink::IsPopup(Menu menu) {
    // This value's own name contains "Popup", so the text search below would wrongly count it.
    if (menu == Menu::InterstitialPopupMenu) return false;
    return Zelkor::Utils::EnumText(menu).find("Popup") != std::string::npos;
}

void MenuLink::Open(Menu menu) {
    Zelkor::UI::UIManager* manager = Zelkor::UI::UIManager::instance;
    if (manager == nullptr) {
        Platform::Log::Warning("no menu manager to open " + Zelkor::Utils::EnumText(menu));
        return;
    }
    if (IsPopup(menu)) {
        manager->ShowPopup(menu, std::nullopt, false);
    } else {
        manager->ToggleMenuIfNotCurrent(menu);
    }
}

void MenuLink::Open(const std::string& name) {
    // An unknown name does nothing here, not even a warning; CheckScript is what reports one.
    if (std::optional<Menu> menu = Find(name)) Open(*menu);
}

void MenuLink::CheckScript(const std::vector<Platform::ScriptedInput>& events,
                           const std::string& source) {
    // The events are in time order; the first bad line of the file is named.
    const Platform::ScriptedInput* bad = nullptr;
    for (const Platform::ScriptedInput& event : events) {
        if (event.kind != Platform::ScriptedInput::Kind::Open || Find(event.name)) continue;
        if (bad == nullptr || event.line < bad->line) bad = &event;
    }
    if (bad == nullptr) return;
    throw Platform::FormatException(source + ":" + std::to_string(bad->line) + ": unknown menu \"" +
                                    bad->name + "\" (a Menu name such as MainMenu or ExitPopup)");
}

}  // namespace App
