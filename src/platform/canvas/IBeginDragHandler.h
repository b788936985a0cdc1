#pragma once

namespace Platform {

class PointerEventData;

// Receives the start of a drag: the pointer went down on it and then moved beyond the
// event system's drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform
