/*
 * Connects ad button components to the platform's click event and to the shared UI manager,
 * keeping no state of its own between calls.
 */
#include "advertising/ui/AdButtonSupport.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Zelkor::Advertising::UI {

void AdButtonSupport::OnClick(Platform::Component& component, std::function<void()> onClick) {
    auto* button = component.GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The ad button \"" + component.gameObject().name() +
                               "\" has no button");
        return;
    }
    // The handler stays with the button after this call, so whatever it captures must remain valid
    // for later clicks.
    button->onClick().Add(std::move(onClick));
}

void AdButtonSupport::Unavailable(Platform::Component& component, const std::string& info) {
    component.gameObject().SetActive(false);
    if (Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->ShowInfo(info, true, false);
    }
}

}  // namespace Zelkor::Advertising::UI
