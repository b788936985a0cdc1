/*
 * Ties the redraw of the chosen groups to an event for as long as the component is enabled.
 */
#include "content/menus/DrawOnEvent.h"

#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

void DrawOnEvent::OnEnable() {
    // A token other than zero marks a live subscription, so enabling twice does not subscribe
    // twice.
    if (event == nullptr || token_ != 0) return;
    token_ = event->Add([this] {
        for (Platform::GameObject* target : targets) Zelkor::UI::ZelkorMenu::DrawIfNeeded(*target);
    });
}

void DrawOnEvent::OnDisable() {
    // The handler captures this object, so it must not stay subscribed.
    if (event != nullptr && token_ != 0) event->Remove(token_);
    token_ = 0;
}

}  // namespace Content::Menus
