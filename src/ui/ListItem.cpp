/*
 * Turns selections and drags on a slot into events for its subscribers, and reads the slot's x
 * from the parent rectangle.
 */
#include "ui/ListItem.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

void ListItem::Awake() {
    // A parent that is not a RectTransform leaves this null, and GetParentPosition then returns 0.
    parentRect_ = dynamic_cast<Platform::RectTransform*>(transform().parent());
}

float ListItem::GetParentPosition() const {
    return parentRect_ != nullptr ? parentRect_->anchoredPosition().x : 0.0f;
}

bool ListItem::SelectIfPossible() {
    const bool owned = isOwned();
    if (owned) ItemSelected();
    return owned;
}

void ListItem::Deselect() {
    if (selected != nullptr) selected->SetActive(false);
}

void ListItem::ItemSelected() {
    if (selected != nullptr) selected->SetActive(true);
    if (isSelected()) return;
    // Must come before the event: ItemsList answers it by clearing the marker of each item whose
    // isSelected() is false.
    OnSelected();
    OnSelectedEvent.Raise(this, productId);
}

void ListItem::OnBeginDrag(Platform::PointerEventData& eventData) {
    OnBeginDragEvent.Raise(eventData);
}

void ListItem::OnDrag(Platform::PointerEventData& eventData) {
    OnDragEvent.Raise(eventData);
}

void ListItem::OnEndDrag(Platform::PointerEventData& eventData) {
    OnEndDragEvent.Raise(eventData);
}

}  // namespace Zelkor::UI
