#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {
class ItemsList;
class ScrollingDragInputCapture;
class UIScroller;
}  // namespace Zelkor::UI

namespace Content::Menus {

// The frame of a carousel of recycled cards: a masked strip "Carousel" that slides in from
// the bottom, a drag surface over it (drags on a card reach it through the card), the fixed
// centre the row is measured against and the row itself, built inactive. The caller puts
// its slots (and anything that scrolls with them) on the row, then Scroll and Complete.
class CarouselStrip {
public:
    Platform::GameObject* strip = nullptr;
    Platform::GameObject* row = nullptr;

    // The strip on `root`, its centre `center` from the screen's centre, `size` big; the
    // row named `rowName`.
    CarouselStrip(Platform::GameObject& root, Platform::Vector2 center, Platform::Vector2 size,
                  const std::string& rowName);

    // The row's scroller over the slots, on the middle one.
    Zelkor::UI::UIScroller& Scroll(const std::vector<Platform::RectTransform*>& slots);
    // Gives the row's list the drag surface and its magnification, and switches the row
    // and the surface on.
    void Complete(Zelkor::UI::ItemsList& list, float scaleOffZero, float sqrScalingDistance);

private:
    Platform::GameObject* area_ = nullptr;
    Zelkor::UI::ScrollingDragInputCapture* capture_ = nullptr;
    Platform::RectTransform* reference_ = nullptr;
};

}  // namespace Content::Menus
