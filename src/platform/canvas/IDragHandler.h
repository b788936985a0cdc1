#pragma once

namespace Platform {

class PointerEventData;

// Receives every move of a pointer dragging it. Being a drag handler is what lets a
// press on the object become a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform
