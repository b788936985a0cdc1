/*
 * Finds the topmost menu through the UI manager and gathers its texts and picture owners from the
 * components below its object. With no manager, or a screen that is missing or inactive, the
 * result stays empty.
 */
#include "app/ShownScreen.h"

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/ui/UIFacebookProfilePicture.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace App {

ShownScreen ShownScreen::Read() {
    ShownScreen shown;
    Zelkor::UI::UIManager* ui = Zelkor::UI::UIManager::instance;
    if (ui == nullptr) return shown;
    const Zelkor::UI::Menu top = ui->popups.empty() ? ui->currentMenu : ui->popups.back();
    Zelkor::UI::ZelkorMenu* screen = ui->GetMenu(top, false);
    if (screen == nullptr || !screen->gameObject().activeInHierarchy()) return shown;
    std::vector<Platform::Text*> texts;
    screen->gameObject().GetComponentsInChildren(texts);
    for (const Platform::Text* text : texts) {
        // Empty texts are skipped, so positions in the result need not match those of the widgets.
        if (!text->text().empty()) shown.texts.push_back(text->text());
    }
    std::vector<Zelkor::Social::UI::UIFacebookProfilePicture*> pictures;
    screen->gameObject().GetComponentsInChildren(pictures);
    for (Zelkor::Social::UI::UIFacebookProfilePicture* picture : pictures) {
        const auto texture = picture->shownTexture();
        // A picture still showing its placeholder, or no texture, does not count, so its user is
        // left out.
        if (texture && texture != picture->imagePlacholder)
            shown.profilePictures.push_back(picture->GetUserId());
    }
    return shown;
}

}  // namespace App
