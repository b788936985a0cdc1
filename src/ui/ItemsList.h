#pragma once

#include "platform/canvas/PointerEventData.h"
#include "ui/DrawableBase.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

class ListItem;
class ScrollingDragInputCapture;
class UIScroller;

// A horizontal carousel of recycled slots (the scroller on the same object) dragged by a
// drag capture. Drawing it puts the row on the current item; after the row has rested for
// SNAP_DELAY the item at the chosen slot is selected when it is owned, and selecting an item
// glides the row to it. A list with no items is not drawn and takes no drags.
class ItemsList : public DrawableBase {
public:
    static constexpr float SNAP_DELAY = 1;

    bool snapEnabled = true;
    // Selecting an item snaps the scrolling point to snapOffset minus its slot's x.
    float snapOffset = 0;
    // The slot, counted from the centre chunk, selected after a rest.
    int snapIndexOffset = 0;
    bool limitDragRange = true;
    // Drawing glides to the current item instead of jumping there.
    bool scrollToSelectedOnDraw = false;
    // Copied into every item's MagnifyAtCenter when the list is set up.
    float scaleOffZero = 0;
    float sqrScalingDistance = 0;
    float distanceOffsetFactor = 0;
    float maxDistanceOffset = 0;
    ScrollingDragInputCapture* dragInputCapture = nullptr;
    UIScroller* scroller = nullptr;
    bool initialized = false;

    virtual void Initialize();
    void OnDraw() override;
    // Not drawn while the list is empty.
    bool ShouldDraw() override;
    virtual int GetItemsCount();
    virtual int GetCurrentIndex();

    void OnChunkMoved(Platform::RectTransform* chunk, int index);
    void OnSelected(ListItem* item);
    void OnBeginDrag(Platform::PointerEventData& eventData);
    void OnDrag(Platform::PointerEventData& eventData);
    void OnEndDrag(Platform::PointerEventData& eventData);

    // The item of the slot a rest selects (snapIndexOffset from the centre chunk), or null.
    ListItem* CenterItem() const;

    // The first active item in a chunk, or null.
    static ListItem* ItemOf(Platform::RectTransform* chunk);

    void Awake() override;
    void FixedUpdate() override;

private:
    bool HasItems() const;
    Platform::RectTransform* rect_ = nullptr;
};

}  // namespace Zelkor::UI
