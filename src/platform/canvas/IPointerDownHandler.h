#pragma once

namespace Platform {

class PointerEventData;

// Receives a pointer going down on its object (or on a graphic under it that has no nearer
// down handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Platform
