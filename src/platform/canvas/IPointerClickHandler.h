#pragma once

namespace Platform {

class PointerEventData;

// Receives a click: a pointer released over the same object it went down on, without a
// drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Platform
