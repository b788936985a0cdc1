#include "content/menus/SuitsMenuTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/ShopCarousel.h"
#include "content/menus/ShopScreen.h"
#include "economy/ui/SuitPreview.h"
#include "platform/canvas/SkeletonGraphic.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;

namespace {

// The carousel takes the screen right of the runner.
constexpr float kRunnerRoom = 270;

}  // namespace

void SuitsMenuTemplate::Build(GameObject& root) {
    ShopScreen::Build(root, "Suits", "Drag to pick your suit");
    Zelkor::UI::ItemsList& list = ShopCarousel::Build(
        root, ShopCarousel::Kind::Suits, {kRunnerRoom / 2, 20}, 960 - kRunnerRoom);

    // The runner on a plate of shade, about twice the size of the cards' icons.
    GameObject& stand = W::Node("Stand", root, W::kLeft, {30, -6}, {230, 270});
    W::AddImage(stand, MenuArt::Plate({230, 270}));
    W::Slide(stand, Edge::Left, Edge::Left);
    // The figure faces right, its gun held out in front: it stands left of the middle.
    GameObject& runner = W::Node("Runner", stand, W::kBottom, {-22, 20}, {170, 230});
    auto& figure = runner.AddComponent<Platform::SkeletonGraphic>();
    figure.unitSize = 108;
    auto& preview = runner.AddComponent<Product::UI::SuitPreview>();
    preview.list = &list;
    preview.figure = &figure;
}

}  // namespace Content::Menus
