/*
 * Switches the first child on or off at Init, from the optional menu parameters.
 */
#include "content/menus/DismissibleGroup.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Content::Menus {

bool DismissibleGroup::Dismissible(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    using Zelkor::UI::UIManager;
    if (!parameters) return true;
    auto found = parameters->find(std::string(UIManager::DISMISSIBLE_PARAMETER));
    // The text must match exactly, so a different spelling, such as lower case, counts as not
    // dismissible.
    return found == parameters->end() || found->second == UIManager::TRUE_TEXT;
}

void DismissibleGroup::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    // GetChild(0) needs a child to return.
    if (gameObject().childCount() == 0) return;
    gameObject().GetChild(0)->SetActive(Dismissible(parameters));
}

}  // namespace Content::Menus
