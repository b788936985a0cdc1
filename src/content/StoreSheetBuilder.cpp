/*
 * Builds the purchase confirmation sheet as its own root canvas and connects it to the StoreSheet
 * component that runs it. The visible parts are made first, as children of one sheet object, and
 * pointers to them are then stored in the component while the canvas is inactive. Activating the
 * canvas comes last.
 */
#include "content/StoreSheetBuilder.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/StoreSheet.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"

namespace Content {

using Platform::GameObject;
using W = Menus::MenuWidgets;
using P = Menus::MenuPalette;
using Style = Menus::MenuArt::ButtonStyle;

GameObject& StoreSheetBuilder::Build() {
    GameObject* canvasObject = GameObject::Create(kName);
    Platform::RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Platform::Canvas>().SetSortingOrder(kSortingOrder);

    GameObject& sheet = W::Fill("Sheet", *canvasObject);
    W::Dimmer(sheet, P::Dim, false);
    GameObject& panel =
        W::TitledPanel("StorePanel", sheet, W::kCenter, {0, 0}, {600, 330}, "Store");
    // Name and price start as empty text; the component receives both labels below.
    Platform::Text& name = W::Label("ProductName", panel, W::kTop, {0, -112}, {540, 56}, "",
                                    W::kLabelSize + 6, P::TextDark,
                                    Platform::TextAnchor::MiddleCenter, true);
    Platform::Text& price = W::Label("Price", panel, W::kTop, {0, -166}, {540, 44}, "",
                                     W::kLabelSize, P::TextDark);
    // Button names and captions come from StoreSheet's constants, so the two classes agree on
    // them.
    GameObject& cancel = W::TextButton(Product::UI::StoreSheet::CANCEL_BUTTON, panel, W::kBottom,
                                       {-130, 34}, {220, W::kButtonHeight},
                                       std::string(Product::UI::StoreSheet::CANCEL_TEXT),
                                       Style::Teal);
    // Centres 260 units apart and widths of 220 leave a gap of 40 between the buttons.
    GameObject& buy = W::TextButton(Product::UI::StoreSheet::BUY_BUTTON, panel, W::kBottom,
                                    {130, 34}, {220, W::kButtonHeight},
                                    std::string(Product::UI::StoreSheet::BUY_TEXT), Style::Sun);

    // Set up inactive, so the sheet starts with every part in place.
    canvasObject->SetActive(false);
    // The component sits on the canvas object and not on the sheet it points to, so hiding the
    // sheet does not deactivate the component.
    auto& store = canvasObject->AddComponent<Product::UI::StoreSheet>();
    store.sheet = &sheet;
    store.productName = &name;
    store.price = &price;
    store.buyButton = buy.GetComponent<Platform::Button>();
    store.cancelButton = cancel.GetComponent<Platform::Button>();
    canvasObject->SetActive(true);
    return *canvasObject;
}

}  // namespace Content
