/*
 * Makes the button that offers a rewarded video and wires its caption to the component that runs
 * it. Build serves callers that place the button themselves; BuildMainMenuPart calls it with fixed
 * values and adds the slide at the bottom edge.
 */
#include "content/menus/RewardedVideoEntry.h"

#include "advertising/ui/RewardedVideoButton.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/UIMovable.h"

namespace Content::Menus {

using W = MenuWidgets;

Platform::GameObject& RewardedVideoEntry::Build(Platform::GameObject& parent,
                                                Platform::Vector2 anchor,
                                                Platform::Vector2 position,
                                                Platform::Vector2 size, int fontSize,
                                                bool withIcon) {
    Platform::GameObject& object =
        W::TextButton("RewardedVideoButton", parent, anchor, position, size, "Watch a video",
                      MenuArt::ButtonStyle::Sun,
                      withIcon ? MenuArt::Icon::Play : MenuArt::Icon::None, fontSize);
    auto& button = object.AddComponent<Zelkor::Advertising::UI::RewardedVideoButton>();
    button.priceFormat = "Watch a video: +{0:#,0} gems";
    // The component writes its price into the button's own caption, found by the child name
    // "Label". If that child or its text is absent, priceText stays null. Wrapping is turned on
    // because the price format is longer than the starting caption.
    if (Platform::GameObject* label = object.FindChild("Label")) {
        button.priceText = label->GetComponent<Platform::Text>();
        if (button.priceText != nullptr) button.priceText->SetWrap(true);
    }
    return object;
}

void RewardedVideoEntry::BuildMainMenuPart(Platform::GameObject& root) {
    W::MakeFill(root);
    W::Slide(Build(root, W::kBottom, {60, 160}, {280, 84}, 22, true),
             Zelkor::UI::UIMovable::ScreenEdge::Bottom, Zelkor::UI::UIMovable::ScreenEdge::Bottom);
}

}  // namespace Content::Menus
