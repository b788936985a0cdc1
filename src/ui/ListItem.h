#pragma once

#include <string>

#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// One slot of an item list: shows an item, marks it when it is current and passes drags
// on to its list (through the events), so dragging on an item scrolls the row.
class ListItem : public Platform::Component,
                 public Platform::IBeginDragHandler,
                 public Platform::IDragHandler,
                 public Platform::IEndDragHandler {
public:
    std::string productId;
    // The selection marker, shown while the item is current.
    Platform::GameObject* selected = nullptr;

    Platform::Event<ListItem*, const std::string&> OnSelectedEvent;
    Platform::Event<Platform::PointerEventData&> OnBeginDragEvent;
    Platform::Event<Platform::PointerEventData&> OnDragEvent;
    // The end of a drag that began on the item, so the list knows the finger let go.
    Platform::Event<Platform::PointerEventData&> OnEndDragEvent;

    // The item is the current one.
    virtual bool isSelected() const = 0;
    // The player may select it.
    virtual bool isOwned() const = 0;
    // Shows item `index` of the list.
    virtual void Configure(int index) = 0;

    // x of the parent's rectangle (the slot), 0 without one.
    float GetParentPosition() const;
    // Selects the item when it is owned; whether it is.
    bool SelectIfPossible();
    void Deselect();
    // Shows the marker; an item not yet current is made current and announced.
    void ItemSelected();

    void Awake() override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    // Makes the item current.
    virtual void OnSelected() = 0;

private:
    Platform::RectTransform* parentRect_ = nullptr;
};

}  // namespace Zelkor::UI
