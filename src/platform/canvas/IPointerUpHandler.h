#pragma once

namespace Platform {

class PointerEventData;

// Receives the release of a pointer that went down on it, wherever the pointer is then
// (or at the start of a drag taken by another object).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Platform
