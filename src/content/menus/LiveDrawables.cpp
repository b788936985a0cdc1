/*
 * Calls DrawIfNeeded on the listed targets once per frame, passing over null entries.
 */
#include "content/menus/LiveDrawables.h"

#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

void LiveDrawables::Update() {
    for (Platform::GameObject* target : targets) {
        if (target != nullptr) Zelkor::UI::ZelkorMenu::DrawIfNeeded(*target);
    }
}

}  // namespace Content::Menus
