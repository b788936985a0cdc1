/*
 * Builds the popup that promotes another game. The picture and the open button are separate
 * components that meet only in their type: both ask for Type::Popup, so the page opened belongs to
 * the picture shown.
 */
#include "content/menus/CrossPromoImagePopupTemplate.h"

#include "advertising/ui/CrossPromoButton.h"
#include "advertising/ui/CrossPromoImage.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/canvas/Image.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Type = Zelkor::Advertising::CrossPromoConfig::Type;
using W = MenuWidgets;

void CrossPromoImagePopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {600, 420}, "More games");
    PopupParts::CloseButton(panel);
    // The picture once it has arrived, shrunk to its proportions.
    GameObject& picture = W::Node("CrossPromoImage", panel, W::kTop, {0, -190}, {520, 220});
    // Starts without a sprite, as the picture arrives later through the component below.
    W::AddImage(picture, nullptr);
    auto& image = picture.AddComponent<Zelkor::Advertising::UI::CrossPromoImage>();
    image.type = Type::Popup;
    image.fitAspect = true;
    GameObject& open = PopupParts::ClosingButton("OpenButton", panel, 0, {260, 76}, "Take a look",
                                                 MenuArt::ButtonStyle::Sun);
    // ClosingButton already closes the popup; this component on the same object adds the opening
    // of the page.
    open.AddComponent<Zelkor::Advertising::UI::CrossPromoButton>().type = Type::Popup;
}

}  // namespace Content::Menus
