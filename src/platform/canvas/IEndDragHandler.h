#pragma once

namespace Platform {

class PointerEventData;

// Receives the release of a pointer dragging it.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform
