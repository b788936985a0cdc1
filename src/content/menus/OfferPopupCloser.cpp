/*
 * Subscribes to the listed events while enabled and, when one is raised, asks the menu manager to
 * hide the popup found above this object.
 */
#include "content/menus/OfferPopupCloser.h"

#include <optional>

#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

void OfferPopupCloser::Close() {
    const std::optional<Zelkor::UI::Menu> popup = Zelkor::UI::ZelkorMenu::MenuAbove(gameObject());
    if (popup && Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->HidePopup(*popup, false);
    }
}

void OfferPopupCloser::OnEnable() {
    // A repeated enable must not subscribe twice.
    if (!tokens_.empty()) return;
    for (Platform::Event<>* event : closeOn) tokens_.push_back(event->Add([this] { Close(); }));
}

void OfferPopupCloser::OnDisable() {
    // Tokens match `closeOn` by index, so leave that list unchanged while enabled.
    for (std::size_t i = 0; i < tokens_.size() && i < closeOn.size(); ++i) {
        closeOn[i]->Remove(tokens_[i]);
    }
    tokens_.clear();
}

}  // namespace Content::Menus
