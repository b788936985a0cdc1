/*
 * Builds the update request with PopupParts::Request and adds a UrlButton to the button it
 * returns. The store address is read from the settings while the popup is built, not when the
 * button is pressed.
 */
#include "content/menus/UpdateGamePopupTemplate.h"

#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "ui/UrlButton.h"

namespace Content::Menus {

void UpdateGamePopupTemplate::Build(Platform::GameObject& root) {
    Platform::GameObject& update = PopupParts::Request(
        root, {580, 320}, "Update ready",
        "A new version of Mirk-Zal is out.\nUpdate for the latest levels and fixes.", -100,
        "UpdateButton", "Update");
    update.AddComponent<Zelkor::UI::UrlButton>().url = Platform::Settings::Current().StoreUrl();
}

}  // namespace Content::Menus
