/*
 * Builds the frame of a card carousel and ties its scroller and list to one drag surface. Call
 * Scroll and then Complete, once the slots are on the row. The row and the surface stay inactive
 * until Complete has set the list up, so nothing on them runs half wired.
 */
#include "content/menus/CarouselStrip.h"

#include "content/menus/MenuWidgets.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "ui/ItemsList.h"
#include "ui/ScrollingDragInputCapture.h"
#include "ui/UIMovable.h"
#include "ui/UIScroller.h"

namespace Content::Menus {

using W = MenuWidgets;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;

CarouselStrip::CarouselStrip(Platform::GameObject& root, Platform::Vector2 center,
                             Platform::Vector2 size, const std::string& rowName) {
    strip = &W::Node("Carousel", root, W::kCenter, center, size);
    strip->AddComponent<Platform::RectMask>();
    W::Slide(*strip, Edge::Bottom, Edge::Bottom);

    // Drags anywhere on the strip scroll it; drags on a card reach it through the card.
    area_ = &W::Fill("DragArea", *strip);
    // No sprite and a clear colour: the surface shows nothing but still covers the strip for
    // pointer presses.
    W::AddImage(*area_, nullptr, true, Platform::Color::Clear());
    area_->SetActive(false);
    capture_ = &area_->AddComponent<Zelkor::UI::ScrollingDragInputCapture>();

    // Stays put at the strip's centre while the row moves, which gives the scroller a fixed point
    // to measure from.
    reference_ = &Platform::RectTransform::Of(W::Node("Centre", *strip, W::kCenter, {0, 0}, {0, 0}));
    row = &W::Node(rowName, *strip, W::kCenter, {0, 0}, {0, 0});
    row->SetActive(false);
}

Zelkor::UI::UIScroller& CarouselStrip::Scroll(const std::vector<Platform::RectTransform*>& slots) {
    capture_->scrollingPoint = &Platform::RectTransform::Of(*row);
    auto& scroller = row->AddComponent<Zelkor::UI::UIScroller>();
    scroller.target = reference_;
    scroller.chunks = slots;
    // Whole-number half: 5 slots start on index 2, 4 slots also on 2, and an empty list on 0.
    scroller.index = static_cast<int>(slots.size()) / 2;
    return scroller;
}

void CarouselStrip::Complete(Zelkor::UI::ItemsList& list, float scaleOffZero,
                             float sqrScalingDistance) {
    list.dragInputCapture = capture_;
    list.scaleOffZero = scaleOffZero;
    list.sqrScalingDistance = sqrScalingDistance;
    area_->SetActive(true);
    row->SetActive(true);
}

}  // namespace Content::Menus
