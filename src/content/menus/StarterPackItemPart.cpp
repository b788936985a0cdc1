/*
 * Builds one tile of the starter pack, a picture above a name, and puts the StarterPackItem
 * component on its root.
 */
#include "content/menus/StarterPackItemPart.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/StoreOfferWidgets.h"
#include "economy/ui/StarterPackItem.h"
#include "platform/canvas/Image.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void StarterPackItemPart::Build(GameObject& root) {
    W::MakeFill(root);
    W::AddImage(root, MenuArt::RowStripe(kSize));
    // The child names come from StarterPackItem's constants, which keeps this layout and that
    // component in step.
    auto& image = W::Picture(Product::UI::StarterPackItem::IMAGE_NAME, root, W::kTop, {0, -10},
                             {92, 92}, StoreOfferWidgets::MissingIcon(92));
    image.SetPreserveAspect(true);
    W::Label(Product::UI::StarterPackItem::TEXT_NAME, root, W::kBottom, {0, 6}, {kSize.x - 10, 40},
             "", W::kSmallSize, P::TextDark, TextAnchor::MiddleCenter, true);
    root.AddComponent<Product::UI::StarterPackItem>().missingImage =
        StoreOfferWidgets::MissingIcon(92);
}

}  // namespace Content::Menus
