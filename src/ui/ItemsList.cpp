/*
 * Ties the scroller, the item in each chunk and the drag capture into one row. The first draw runs
 * Initialize, which subscribes to their events and sets the drag range; every draw then refreshes
 * the chunks and places the row. Drags on an item come back through its events to the capture, and
 * a new selection comes back through OnSelected, which sets the snap point. Row positions run
 * negative: item i belongs at -chunkSize * i.
 */
#include "ui/ItemsList.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/ListItem.h"
#include "ui/MagnifyAtCenter.h"
#include "ui/ScrollingDragInputCapture.h"
#include "ui/UIScroller.h"
#include "utils/MathsUtils.h"

namespace Zelkor::UI {

using Utils::MathsUtils;

void ItemsList::Awake() {
    DrawableBase::Awake();
    scroller = GetComponent<UIScroller>();
    rect_ = GetComponent<Platform::RectTransform>();
}

ListItem* ItemsList::ItemOf(Platform::RectTransform* chunk) {
    return chunk != nullptr ? chunk->gameObject().GetComponentInChildren<ListItem>() : nullptr;
}

void ItemsList::Initialize() {
    if (scroller == nullptr) return;
    scroller->OnChunkMoved.Add(
        [this](Platform::RectTransform* chunk, int index) { OnChunkMoved(chunk, index); });
    // Chunks are reused for other indices through Configure, so one subscription per item lasts; a
    // chunk without an item is skipped.
    for (Platform::RectTransform* chunk : scroller->chunks) {
        ListItem* item = ItemOf(chunk);
        if (item == nullptr) continue;
        item->OnSelectedEvent.Add(
            [this](ListItem* selected, const std::string&) { OnSelected(selected); });
        item->OnBeginDragEvent.Add([this](Platform::PointerEventData& e) { OnBeginDrag(e); });
        item->OnDragEvent.Add([this](Platform::PointerEventData& e) { OnDrag(e); });
        item->OnEndDragEvent.Add([this](Platform::PointerEventData& e) { OnEndDrag(e); });
        if (auto* magnify = item->GetComponent<MagnifyAtCenter>()) {
            magnify->scaleOffZero = scaleOffZero;
            magnify->sqrScalingDistance = sqrScalingDistance;
            magnify->distanceOffsetFactor = distanceOffsetFactor;
            magnify->maxDistanceOffset = maxDistanceOffset;
        }
    }
    scroller->itemsCount = GetItemsCount();
    if (limitDragRange && dragInputCapture != nullptr) {
        // From the first item (x = 0) to the last; an empty list has no range at all.
        dragInputCapture->maxX = 0;
        // With 5 items and a chunk size of 200, minX is 200 * (1 - 5) = -800, the position of the
        // last item.
        dragInputCapture->minX =
            scroller->itemsCount > 0
                ? scroller->chunkSize * static_cast<float>(1 - scroller->itemsCount)
                : 0.0f;
    }
    // Nothing to scroll: the capture takes no drags at all.
    if (dragInputCapture != nullptr && scroller->itemsCount <= 0)
        dragInputCapture->SetEnabled(false);
    initialized = true;
}

bool ItemsList::ShouldDraw() {
    return DrawableBase::ShouldDraw() && GetItemsCount() > 0;
}

void ItemsList::OnDraw() {
    // The flag keeps this to one run; a second would subscribe every handler twice.
    if (!initialized) Initialize();
    if (scroller == nullptr || dragInputCapture == nullptr) return;
    scroller->RedrawChunks();
    const float x = -scroller->chunkSize * static_cast<float>(GetCurrentIndex());
    // Gliding only sets the snap target; jumping moves the scrolling point and the rectangle to
    // the same x, then updates the scroller.
    if (scrollToSelectedOnDraw) {
        dragInputCapture->snapTo = x;
    } else {
        dragInputCapture->SetScrollingPoint(x);
        if (rect_ != nullptr) MathsUtils::SetX(*rect_, x);
        scroller->UpdateNow();
    }
}

int ItemsList::GetItemsCount() {
    return scroller != nullptr ? scroller->itemsCount : 0;
}

int ItemsList::GetCurrentIndex() {
    return scroller != nullptr ? scroller->itemIndex : 0;
}

bool ItemsList::HasItems() const {
    return scroller != nullptr && scroller->itemsCount > 0;
}

void ItemsList::FixedUpdate() {
    if (!snapEnabled || scroller == nullptr || dragInputCapture == nullptr) return;
    if (!initialized || !HasItems()) return;
    if (dragInputCapture->isSnapped() || dragInputCapture->isDragging) return;
    // After an interaction at 10.0 s, the item can be selected from 11.0 s on.
    if (Platform::Time::fixedTime() < dragInputCapture->lastInteractionTime + SNAP_DELAY) return;
    ListItem* item = CenterItem();
    if (item != nullptr && item->isOwned()) item->ItemSelected();
}

ListItem* ItemsList::CenterItem() const {
    if (scroller == nullptr) return nullptr;
    const int n = static_cast<int>(scroller->chunks.size());
    if (n == 0) return nullptr;
    // The sum can exceed the chunk count, so it is wrapped: with 5 chunks, 6 gives slot 1.
    return ItemOf(scroller->chunks[static_cast<std::size_t>(
        MathsUtils::Mod(snapIndexOffset + scroller->index, n))]);
}

void ItemsList::OnChunkMoved(Platform::RectTransform* chunk, int index) {
    if (ListItem* item = ItemOf(chunk)) item->Configure(index);
}

void ItemsList::OnSelected(ListItem* item) {
    // A slot at x = 400 with a snapOffset of 0 gives -400, which is also what OnDraw computes for
    // item 2 at a chunk size of 200.
    if (dragInputCapture != nullptr)
        dragInputCapture->snapTo = snapOffset - item->GetParentPosition();
    if (scroller == nullptr) return;
    for (Platform::RectTransform* chunk : scroller->chunks) {
        ListItem* other = ItemOf(chunk);
        // The new item is already current when its event arrives, so this test spares it and
        // clears the markers of the others.
        if (other != nullptr && !other->isSelected()) other->Deselect();
    }
}

void ItemsList::OnBeginDrag(Platform::PointerEventData& eventData) {
    if (dragInputCapture != nullptr && HasItems()) dragInputCapture->OnBeginDrag(eventData);
}

void ItemsList::OnDrag(Platform::PointerEventData& eventData) {
    if (dragInputCapture != nullptr && HasItems()) dragInputCapture->OnDrag(eventData);
}

void ItemsList::OnEndDrag(Platform::PointerEventData& eventData) {
    // Passed on even when the list is empty, unlike the begin and the moves, so a drag already
    // begun can still end.
    if (dragInputCapture != nullptr) dragInputCapture->OnEndDrag(eventData);
}

}  // namespace Zelkor::UI
