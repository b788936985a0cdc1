/*
 * Closes the top popup on a click once two gates are passed: the screen's "dismissible" parameter
 * and the input state of the parent and its ancestors.
 */
#include "ui/PopupInputCapture.h"

#include <string>

#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Zelkor::UI {

void PopupInputCapture::Start() {
    Platform::GameObject* parent = gameObject().parent();
    parentInput = parent != nullptr ? parent->GetComponent<Platform::CanvasGroup>() : nullptr;
}

void PopupInputCapture::Init(const std::optional<MenuParameters>& parameters) {
    // Resetting first keeps a "False" from an earlier draw from lasting into one without the
    // parameter.
    dismissible = true;
    if (!parameters) return;
    auto it = parameters->find(std::string(UIManager::DISMISSIBLE_PARAMETER));
    if (it != parameters->end()) dismissible = it->second == UIManager::TRUE_TEXT;
}

void PopupInputCapture::OnPointerClick(Platform::PointerEventData& eventData) {
    (void)eventData;
    if (!dismissible) return;
    const Platform::GameObject* parent = gameObject().parent();
    // The canvas groups are asked at each click, so input switched off after Start still blocks
    // it; without a parent, the check starts at this object.
    const bool inputOn =
        (parentInput == nullptr || parentInput->interactable()) &&
        Platform::CanvasGroup::AllowsInteraction(parent != nullptr ? *parent : gameObject());
    if (inputOn && UIManager::instance != nullptr) UIManager::instance->HideLastPopup();
}

}  // namespace Zelkor::UI
