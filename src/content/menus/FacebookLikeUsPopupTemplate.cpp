/*
 * Builds the like-us request from the shared request layout and gives its main button the page to
 * open.
 */
#include "content/menus/FacebookLikeUsPopupTemplate.h"

#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "ui/LikeUsButton.h"
#include "ui/UrlButton.h"

namespace Content::Menus {

void FacebookLikeUsPopupTemplate::Build(Platform::GameObject& root) {
    Platform::GameObject& like = PopupParts::Request(
        root, {580, 320}, "Like us!",
        "Follow Mirk-Zal for news, new levels\nand gifts for our runners.", -100, "LikeButton",
        "Like", MenuArt::Icon::Star);
    // The address is read from the settings while the popup is being built, not when the button is
    // pressed.
    like.AddComponent<Zelkor::UI::UrlButton>().url = Platform::Settings::Current().SocialPageUrl();
    like.AddComponent<Zelkor::UI::LikeUsButton>();
}

}  // namespace Content::Menus
